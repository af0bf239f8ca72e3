#!/bin/sh
# Runs a validator on a file of the desktop integration, or skips when the validator is not
# installed (desktop-file-validate is in desktop-file-utils, appstreamcli in appstream).
# Usage: validate.sh TOOL [ARGUMENT...]
if ! command -v "$1" >/dev/null 2>&1; then
    echo "SKIP: $1 is not installed"
    exit 77
fi
exec "$@"
