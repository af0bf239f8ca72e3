#!/bin/sh
# Builds TALVENOR and runs every test, headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh --tests

# Runs a test preset. A test skips itself (code 77) when a tool it needs is missing; here
# that is a failure, since deps.sh has installed every tool the tests call.
run_tests() {
    log=$(mktemp)
    # (set -e would end the group at a failing ctest before its status is written)
    { code=0; ctest --preset "$1" 2>&1 || code=$?; echo "$code" >"$log.status"; } | tee "$log"
    status=$(cat "$log.status")
    if grep -q "The following tests did not run" "$log"; then
        echo "Some tests were skipped: a tool they need is missing." >&2
        status=1
    fi
    rm -f "$log" "$log.status"
    return "$status"
}

# Says which stage has begun and how long the script has run, for whoever waits on it.
start=$(date +%s)
stage() { echo "== $1 ($(($(date +%s) - start)) s so far)"; }

stage "Building and testing (dev)"
cmake --preset dev
cmake --build --preset dev
run_tests dev
stage "The same tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan
run_tests asan-ubsan
# (clang; the corpus grows in a temporary directory)
stage "Each libFuzzer target for 30 seconds"
cmake --preset fuzz
cmake --build --preset fuzz
sh fuzz/run.sh 30
stage "Every test passed"
