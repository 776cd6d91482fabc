#!/bin/sh
# Installs the Debian packages Brimvale needs to build, run and test.
# Packages already present are left alone; root installs directly, others through sudo.
set -eu
packages="cmake g++ make pkg-config qt6-base-dev libvips-dev librsvg2-dev libimagequant-dev libgtest-dev fonts-liberation xvfb xauth"
# Checks of the desktop files and manual pages, and the Debian package (CPack needs dpkg-dev and file).
packages="$packages desktop-file-utils appstream librsvg2-bin man-db groff-base dpkg-dev file"
# Translations: lupdate and lrelease, and Qt's own texts in other languages.
packages="$packages qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
# The formatting check of the test command.
packages="$packages clang-format"
# The command line's recipe for several machines is tested with GNU parallel.
packages="$packages parallel"
# The metadata tests read written files back with exiftool.
packages="$packages libimage-exiftool-perl"
# PNG text chunks are measured with zlib before any loader reads them.
packages="$packages zlib1g-dev"
# JPEG files are written through libjpeg-turbo's own interface.
packages="$packages libjpeg62-turbo-dev"
# The fuzz targets (scripts/fuzz.sh) need clang and its libFuzzer runtime.
packages="$packages clang libclang-rt-14-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
