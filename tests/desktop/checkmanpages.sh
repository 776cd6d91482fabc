#!/bin/sh
# Checks manual pages as man(1) will show them: groff formats them without a warning, the NAME line
# gives apropos/whatis an entry, and no build placeholder is left.
set -u
status=0
for page in "$@"; do
    # preconv turns the page's UTF-8 into groff's own escapes, as man(1) does.
    warnings=$(preconv "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
    if [ -n "$warnings" ]; then
        echo "$page: groff warns:"; echo "$warnings"; status=1
    fi
    if ! lexgrog "$page" | grep -q ' - '; then
        echo "$page: no whatis entry (NAME section)"; status=1
    fi
    if grep -n '@[A-Z_]*@' "$page"; then
        echo "$page: placeholder left"; status=1
    fi
done
exit $status
