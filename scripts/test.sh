#!/bin/sh
# Builds TALVENOR and runs every test, headless.
set -eu
cd "$(dirname "$0")/.."
# Besides what the build needs: a virtual X display for the smoke test, the package tools with
# lintian, and clang with its runtime for the fuzzers.
sh scripts/deps.sh xvfb xauth xdotool x11-utils dpkg-dev desktop-file-utils appstream lintian \
    clang libclang-rt-14-dev
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan-ubsan
cmake --build --preset asan-ubsan
ctest --preset asan-ubsan
# Each libFuzzer target for 30 seconds (clang; the corpus grows in a temporary directory).
cmake --preset fuzz
cmake --build --preset fuzz
sh fuzz/run.sh 30
