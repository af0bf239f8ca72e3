#!/bin/sh
# Builds TALVENOR and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target talvenor
exec ./build/release/src/app/talvenor "$@"
