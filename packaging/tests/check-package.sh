#!/bin/sh
# Builds the Debian package into a temporary folder, then checks the files it installs and the
# packages it depends on, and what lintian finds in it: no error and no warning.
# Usage: check-package.sh CPACK BUILD_DIR PATH... -- PACKAGE...
#   PATH: a file the package must install, relative to /usr
#   PACKAGE: a package that its Depends field must name
set -u
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v $tool >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed; the package is built with dpkg-dev and judged by lintian"
        exit 77
    fi
done
cpack=$1
build=$2
shift 2

dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$dir" >"$dir/cpack.log" 2>&1; then
    cat "$dir/cpack.log"
    echo "FAIL: cpack -G DEB"
    exit 1
fi
deb=$(ls "$dir"/*.deb)
echo "package: $(basename "$deb")"
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

status=0
checking=files
for arg in "$@"; do
    if [ "$arg" = "--" ]; then
        checking=depends
    elif [ $checking = files ]; then
        if printf '%s\n' "$contents" | grep -qxF "./usr/$arg"; then
            echo "ok: /usr/$arg"
        else
            echo "FAIL: the package does not install /usr/$arg"
            status=1
        fi
    else
        # the name as a whole item of the list: after its start, a comma or a bar, and
        # before a space (a version or an alternative follows), a comma or its end
        if printf '%s\n' "$depends" | grep -qE "(^|[,|] *)$arg( |,|\$)"; then
            echo "ok: depends on $arg"
        else
            echo "FAIL: the package does not depend on $arg"
            status=1
        fi
    fi
done

# Run as root, lintian says it would rather not, and works all the same.
report=$(lintian "$deb" 2>&1)
code=$?
tags=$(printf '%s\n' "$report" | grep -E '^[EW]: ')
if [ $code -gt 1 ]; then
    printf '%s\n' "$report"
    echo "FAIL: lintian could not judge the package"
    status=1
elif [ -n "$tags" ]; then
    printf '%s\n' "$tags"
    echo "FAIL: lintian finds errors or warnings"
    status=1
else
    echo "ok: lintian finds no error and no warning"
fi
exit $status
