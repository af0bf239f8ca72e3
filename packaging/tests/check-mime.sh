#!/bin/sh
# Installs the build into a temporary prefix and checks the exercise files' type as a desktop
# sees it: the desktop entry names a MIME type and passes the file (%f); the installed
# shared-mime-info package declares that type, and update-mime-database gives it to a name
# ending in .plans, as a kind of plain text.
# Usage: check-mime.sh CMAKE BUILD_DIR
set -u
if ! command -v update-mime-database >/dev/null 2>&1; then
    echo "SKIP: update-mime-database is not installed (shared-mime-info)"
    exit 77
fi
cmake=$1
build=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
prefix=$dir/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1; then
    cat "$dir/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi
entry=$prefix/share/applications/talvenor.desktop
package=$prefix/share/mime/packages/talvenor.xml

status=0
fail() {
    echo "FAIL: $*"
    status=1
}

types=$(sed -n 's/^MimeType=//p' "$entry")
[ -n "$types" ] || fail "the desktop entry names no MimeType"
grep -qx 'Exec=talvenor %f' "$entry" || fail "the desktop entry does not pass the file: $(grep '^Exec=' "$entry")"
[ -f "$package" ] || fail "no MIME package in share/mime/packages"

if [ $status -eq 0 ]; then
    # update-mime-database builds its tables in the mime folder of the prefix.
    if ! update-mime-database "$prefix/share/mime" >"$dir/mime.log" 2>&1; then
        cat "$dir/mime.log"
        fail "update-mime-database refuses the package"
    fi
    for type in $(printf '%s\n' "$types" | tr ';' ' '); do
        if grep -qE "^[0-9]+:$type:\*\.plans\$" "$prefix/share/mime/globs2"; then
            echo "ok: *.plans is $type"
        else
            fail "no *.plans glob for $type"
        fi
        if grep -qx "$type text/plain" "$prefix/share/mime/subclasses"; then
            echo "ok: $type is a kind of text/plain"
        else
            fail "$type is not a kind of text/plain"
        fi
    done
fi
[ $status -eq 0 ] && echo "ok: the desktop entry opens the exercise files"
exit $status
