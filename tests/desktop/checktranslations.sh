#!/bin/sh
# Fails when a translation falls behind the code (a refresh from the code would change it) or holds an
# entry that is unfinished or no longer in the code.
# Usage: checktranslations.sh LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
set -eu
lupdate=$1
sources=$2
shift 2
files=""
while [ "$1" != "--" ]; do
    files="$files $1"
    shift
done
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in $files; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" "$@" "$sources" -ts "$copy" >/dev/null
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is behind the code; run: cmake --build build --target update-translations"
        diff -u "$ts" "$copy" | head -40
        status=1
    fi
    if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts"; then
        echo "$ts has unfinished or obsolete entries (above)"
        status=1
    fi
done
exit $status
