#!/bin/sh
# Installs the build into a temporary prefix and checks that every named file is there, and
# that what goes to bin/ can be run.
# Usage: check-install.sh CMAKE BUILD_DIR PATH...   (paths relative to the prefix)
set -u
cmake=$1
build=$2
shift 2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
prefix=$dir/prefix
if ! "$cmake" --install "$build" --prefix "$prefix" >"$dir/install.log" 2>&1; then
    cat "$dir/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

status=0
for path in "$@"; do
    case $path in
        bin/*) [ -f "$prefix/$path" ] && [ -x "$prefix/$path" ] ;;
        *) [ -f "$prefix/$path" ] ;;
    esac
    if [ $? -eq 0 ]; then
        echo "ok: $path"
    else
        echo "FAIL: $path is missing from the installation"
        status=1
    fi
done
exit $status
