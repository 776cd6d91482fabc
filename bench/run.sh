#!/bin/sh
# Batch speed benchmark: builds brimvale-cli and brimvale-windowbatch (Release), installs the tools they
# are compared with and runs bench.py, which builds the picture corpora and prints the tables, the window's
# batch against the command line first. Arguments go to bench.py (for example: --rounds 3
# --work /tmp/brimvale-bench, or --window-only for just the window against the command line).
set -eu
cd "$(dirname "$0")/.."

packages="mate-backgrounds graphicsmagick imagemagick python3-pil python3-numpy libvips-tools time butteraugli"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
sh scripts/deps.sh

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j "$(nproc)" --target brimvale-cli brimvale-windowbatch
exec /usr/bin/python3 bench/bench.py --cli "$PWD/build-bench/brimvale-cli" \
    --window "$PWD/build-bench/bench/brimvale-windowbatch" "$@"
