#!/bin/sh
# Configures and builds into ./build (extra arguments go to cmake's configure step).
set -eu
cd "$(dirname "$0")/.."
sh scripts/deps.sh
cmake -S . -B build "$@"
cmake --build build -j "$(nproc)"
