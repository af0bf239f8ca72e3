#!/bin/sh
# Builds TALVENOR and runs every test, headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh build-essential cmake ninja-build pkg-config qt6-base-dev libgmp-dev qt6-svg-dev \
    libqt6svg6 fonts-liberation fonts-dejavu-core xvfb xauth xdotool x11-utils \
    dpkg-dev desktop-file-utils appstream clang libclang-rt-14-dev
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
