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

# Starts one program once; appends its wall time (microseconds) and peak memory (kB) to
# $out/NAME.times and $out/NAME.peaks.
start() {
    name=$1
    shift
    begin=$(date +%s%N)
    LD_PRELOAD=$quitter /usr/bin/time -f "%M" -o "$out/peak" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - begin) / 1000)) >>"$out/$name.times"
    cat "$out/peak" >>"$out/$name.peaks"
}
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

talvenor=$build/src/app/talvenor
bare=$build/bench/bare-qt
# One unmeasured start of each warms the disk caches. Then the two programs start in turn,
# each first in every other round, so that whatever else the machine does weighs on both
# alike.
LD_PRELOAD=$quitter "$talvenor" >/dev/null 2>&1 || true
LD_PRELOAD=$quitter "$bare" >/dev/null 2>&1 || true
i=0
while [ "$i" -lt "$starts" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        start talvenor "$talvenor"
        start bare "$bare"
    else
        start bare "$bare"
        start talvenor "$talvenor"
    fi
    i=$((i + 1))
done
talvenor_us=$(median "$out/talvenor.times") talvenor_kb=$(median "$out/talvenor.peaks")
bare_us=$(median "$out/bare.times") bare_kb=$(median "$out/bare.peaks")
# The ratio of the two starts of each round: its quartiles say how noisy the machine was.
paste "$out/talvenor.times" "$out/bare.times" | awk '{ print $1 / $2 }' | sort -n >"$out/ratios"
quartiles=$(awk '{ v[NR] = $1 } END { printf "%.2f-%.2f", v[int((NR + 3) / 4)], v[int((3 * NR + 1) / 4)] }' \
    "$out/ratios")
rm -rf "$out"

awk -v tu="$talvenor_us" -v tk="$talvenor_kb" -v bu="$bare_us" -v bk="$bare_kb" -v n="$starts" \
    -v q="$quartiles" 'BEGIN {
    printf "median of %d starts   start-up to first paint and exit   peak memory\n", n
    printf "talvenor              %8.1f ms                        %8.1f MB\n", tu / 1000, tk / 1024
    printf "bare Qt program       %8.1f ms                        %8.1f MB\n", bu / 1000, bk / 1024
    printf "ratio                 %8.2fx                           %8.2fx\n", tu / bu, tk / bk
    printf "ratio within a round, middle half: %s\n", q
}'
