#!/bin/sh
# Builds TALVENOR and runs every test, headless.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh build-essential cmake ninja-build pkg-config qt6-base-dev libgmp-dev qt6-svg-dev \
    libqt6svg6 fonts-liberation fonts-dejavu-core xvfb xauth xdotool \
    dpkg-dev desktop-file-utils appstream
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
