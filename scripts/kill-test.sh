#!/bin/sh
# Kills brimvale-cli --modify with SIGKILL at random moments, KILLS times (default 1000), and checks after
# each kill that every original is intact or completely converted and that the next run leaves no
# temporary file. Needs a build in ./build (sh scripts/build.sh).
#
#   sh scripts/kill-test.sh [KILLS]
set -eu
cd "$(dirname "$0")/../build"
cmake --build . --target test_killmodify brimvale-cli
# Qt Test stops a test function after 5 minutes unless told otherwise; 1000 kills take longer.
BRIMVALE_KILLS=${1:-1000} QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=offscreen VIPS_WARNING=0 ./tests/hostile/test_killmodify
