#!/bin/sh
# Formats every C++ file of the project with the checked-in .clang-format; with --check, changes nothing
# and fails (naming the files) when one is not formatted.
set -eu
cd "$(dirname "$0")/.."
files=$(find src tests bench fuzz data -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = "--check" ]; then
    if ! clang-format --dry-run --Werror $files 2>/dev/null; then
        echo "Not formatted (run: sh scripts/format.sh):"
        for f in $files; do
            clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f"
        done
        exit 1
    fi
    echo "format check: every C++ file is formatted"
else
    clang-format -i $files
fi
