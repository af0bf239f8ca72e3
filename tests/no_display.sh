#!/bin/sh
# Without a display the program ends at once with a one-line hint that starts it on a virtual
# display by its real path, which works from any folder.
program=$1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/a folder"
cp "$program" "$dir/a folder/talvenor"
cd "$dir"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "./a folder/talvenor" 2>"$dir/err"
status=$?
cat "$dir/err"
[ "$status" -eq 1 ] || { echo "FAIL: ended with status $status, not 1"; exit 1; }
[ "$(wc -l <"$dir/err")" -eq 1 ] || { echo "FAIL: the hint is not one line"; exit 1; }
grep -qF "xvfb-run -a '$dir/a folder/talvenor'" "$dir/err" ||
    { echo "FAIL: the hint does not name the program's real path"; exit 1; }
echo "ok"
