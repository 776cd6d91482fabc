#!/bin/sh
# Checks the formatting, builds Brimvale with warnings as errors, runs every test and checks the Debian
# package it makes.
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
sh scripts/format.sh --check
sh scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cd build
ctest --output-on-failure -j "$(nproc)"
cd ..
sh scripts/check-package.sh
