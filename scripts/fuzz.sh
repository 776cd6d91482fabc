#!/bin/sh
# Builds the libFuzzer targets with clang into ./build-fuzz and runs each for SECONDS (default 60),
# starting from the saved corpus in fuzz/corpus. A finding is saved under build-fuzz/findings and fails
# the run; copy it into fuzz/crashers/<target>/ once fixed, so the tests replay it from then on.
#
#   sh scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
sh scripts/deps.sh
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF \
    -DBRIMVALE_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-fuzz -j "$(nproc)" --target fuzz_settings fuzz_convert
# Leaks are left to the sanitized test suite: libvips and glib keep per-process caches (types, the
# operation cache) that grow during the first inputs and would be reported as leaks of one input.
export ASAN_OPTIONS="detect_leaks=0"
# Each refusal is checked by the target; libvips' own warnings about the damage would only flood the log.
export VIPS_WARNING=0
status=0
for target in settings convert; do
    work=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$work" "$findings"
    echo "fuzz_$target: $seconds s"
    # New inputs go to the working copy; the saved corpus is only read.
    build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$work" "fuzz/corpus/$target" || status=1
done
exit $status
