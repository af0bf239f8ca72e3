#!/bin/sh
# Start-up time and peak memory of TALVENOR against a bare Qt program with as many widgets
# (bench/bare_qt.cpp), both started on the same virtual X display and ended by
# quit-when-shown.so as soon as their window is up and painted. Prints the median of
# several starts (wall time from exec to exit; peak resident memory from /usr/bin/time).
#   cmake --preset bench && cmake --build --preset bench
#   xvfb-run -a -s "-screen 0 1280x1024x24" sh bench/startup.sh [starts]
set -eu
cd "$(dirname "$0")/.."
build=build/bench
starts=${1:-21}
export QT_QPA_PLATFORM=xcb
quitter=$PWD/$build/bench/quit-when-shown.so
out=$(mktemp -d)

# Runs a program $starts times (after one unmeasured start that warms the disk caches) and
# prints "median_ms median_peak_kB".
measure() {
    LD_PRELOAD=$quitter "$@" >/dev/null 2>&1 || true
    : >"$out/times"
    : >"$out/peaks"
    i=0
    while [ "$i" -lt "$starts" ]; do
        begin=$(date +%s%N)
        LD_PRELOAD=$quitter /usr/bin/time -f "%M" -o "$out/peak" "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        echo $(((end - begin) / 1000)) >>"$out/times"
        cat "$out/peak" >>"$out/peaks"
        i=$((i + 1))
    done
    median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    echo "$(median "$out/times") $(median "$out/peaks")"
}

set -- $(measure "$build/src/app/talvenor")
talvenor_us=$1 talvenor_kb=$2
set -- $(measure "$build/bench/bare-qt")
bare_us=$1 bare_kb=$2
rm -rf "$out"

awk -v tu="$talvenor_us" -v tk="$talvenor_kb" -v bu="$bare_us" -v bk="$bare_kb" -v n="$starts" 'BEGIN {
    printf "median of %d starts   start-up to first paint and exit   peak memory\n", n
    printf "talvenor              %8.1f ms                        %8.1f MB\n", tu / 1000, tk / 1024
    printf "bare Qt program       %8.1f ms                        %8.1f MB\n", bu / 1000, bk / 1024
    printf "ratio                 %8.2fx                           %8.2fx\n", tu / bu, tk / bk
}'
