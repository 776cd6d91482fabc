#!/bin/sh
# Builds Brimvale with warnings as errors and runs every test.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cd build
ctest --output-on-failure -j "$(nproc)"
