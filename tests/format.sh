#!/bin/sh
# Fails when a C++ source or header of the project is not laid out as .clang-format says.
#   format.sh CLANG_FORMAT        (from the top of the source tree)
set -eu
files=$(find src tests fuzz bench packaging -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
exec "$1" --dry-run --Werror $files
