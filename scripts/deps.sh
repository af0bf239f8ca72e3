#!/bin/sh
# Installs the Debian packages that building and running TALVENOR need, and those named as
# arguments, where they are not installed yet. Uses sudo when not run as root; runs apt-get
# update first, since a fresh machine has no package lists.
set -eu
missing=""
for package in build-essential cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgmp-dev \
    fonts-liberation fonts-dejavu-core qt6-translations-l10n "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "These packages are needed and this user cannot install them:$missing" >&2
    exit 1
fi
echo "Installing:$missing"
$as_root apt-get update -q
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
