#!/bin/sh
# Builds Brimvale and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
exec ./build/brimvale "$@"
