#!/bin/sh
# Runs every libFuzzer target of the fuzz preset for a while (30 seconds each unless told),
# starting from the seed corpus and the kept regressions. The corpus grows in a temporary
# directory, so the repository stays as it is; a crash, a failed check, a timeout (10 s for
# one input) or a leak stops the script with the input saved there and its path printed.
#   sh fuzz/run.sh [seconds]          (after cmake --preset fuzz && cmake --build --preset fuzz)
# The random seed is fixed (1) so that the tests explore the same inputs on every run and a
# failure can be reproduced; FUZZ_SEED=0 lets libFuzzer pick a new one, for longer searches.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-30}
seed=${FUZZ_SEED:-1}
bin=build/fuzz/fuzz
work=$(mktemp -d "${TMPDIR:-/tmp}/talvenor-fuzz.XXXXXX")
status=0
for corpus in fuzz/corpus/*/; do
    target=$(basename "$corpus")
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp fuzz/corpus/$target/* "$work/$target/corpus/"
    regressions=""
    [ -d fuzz/regressions/$target ] && regressions=fuzz/regressions/$target
    echo "== $target, $seconds s"
    # Only the first directory is written to; the regressions are read.
    if ! "$bin/$target" -max_total_time="$seconds" -seed="$seed" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/corpus" $regressions >"$work/$target/log" 2>&1; then
        echo "FAIL: $target; its log and the input that failed are in $work/$target" >&2
        grep -E "check failed|runtime error|ERROR|SUMMARY|Test unit written" "$work/$target/log" >&2 || true
        status=1
        continue
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$work/$target/log" || true
done
[ "$status" -eq 0 ] && rm -rf "$work"
exit $status
