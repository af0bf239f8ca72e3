#!/bin/sh
# Installs the Debian packages that TALVENOR needs, where they are not installed yet. Every
# package that building, running or testing calls is named here, because a fresh Debian 12
# has none of them: what the tests call only by chance present on a developer's machine
# breaks the test command on a new one.
#
#   sh scripts/deps.sh                 what building and running need
#   sh scripts/deps.sh --tests         that, and what the tests call
#   sh scripts/deps.sh PACKAGE...      that, and the packages named
#
# Uses sudo when not run as root; runs apt-get update first, since a fresh machine has no
# package lists.
set -eu

# Compiling (with ccache, the compiler cache a second build draws on), the Qt libraries and
# tools, GMP for the exact rationals, libjpeg for JPEG images that keep the colour of every
# pixel, the fonts the windows ask for (Liberation Sans has the widths of Arial; DejaVu for
# offscreen text), and Qt's own French texts for its dialogs and standard buttons.
build_and_run="build-essential ccache cmake ninja-build pkg-config qt6-base-dev qt6-svg-dev libgmp-dev
    libjpeg-dev fonts-liberation fonts-dejavu-core qt6-translations-l10n"

# What the tests call besides the build:
# - a virtual X display for the smoke test, and the X tools it drives and reads it with
#   (xvfb-run needs xauth; xprop is in x11-utils);
# - the Debian package: cpack's DEB generator asks `file` what each binary is, and
#   dpkg-shlibdeps (dpkg-dev) which libraries it needs; lintian judges the result;
# - the validators of the desktop entry and the AppStream metadata, and shared-mime-info's
#   update-mime-database for the exercise files' type;
# - clang with its runtime for the fuzzers, and clang-format for the layout of the sources;
# - poppler-utils, whose pdftotext reads printed pages back.
tests="xvfb xauth xdotool x11-utils file dpkg-dev lintian desktop-file-utils appstream
    shared-mime-info clang libclang-rt-14-dev clang-format poppler-utils"

wanted=$build_and_run
for argument in "$@"; do
    case $argument in
    --tests) wanted="$wanted $tests" ;;
    *) wanted="$wanted $argument" ;;
    esac
done

missing=""
for package in $wanted; do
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
