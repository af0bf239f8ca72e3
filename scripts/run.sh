#!/bin/sh
# Builds TALVENOR and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh build-essential cmake ninja-build pkg-config qt6-base-dev libgmp-dev qt6-svg-dev \
    libqt6svg6 fonts-liberation fonts-dejavu-core
cmake --preset release >/dev/null
cmake --build --preset release --target talvenor
exec ./build/release/src/app/talvenor "$@"
