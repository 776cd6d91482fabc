#!/bin/sh
# The command line's manual page and its --help list the same options: nothing documented that does not
# exist, nothing offered that is not documented. Usage: checkclioptions.sh CLI MANPAGE
set -eu
cli=$1
page=$2
# Option names: a word starting with - or -- that does not continue a word (e-mail, keep-aspect).
options_in() {
    grep -o -- '\(^\|[^a-zA-Z0-9-]\)--\?[a-zA-Z][a-zA-Z0-9-]*' | sed 's/^[^-]*//' | sort -u
}
help_options=$("$cli" --help | options_in | grep -v -- '^--help-all$')
# In the page's source a hyphen is written \- .
page_options=$(sed 's/\\-/-/g' "$page" | options_in)
status=0
for option in $help_options; do
    case " $(echo $page_options) " in
    *" $option "*) ;;
    *) echo "in --help but not in the manual page: $option"; status=1 ;;
    esac
done
for option in $page_options; do
    case " $(echo $help_options) " in
    *" $option "*) ;;
    *) echo "in the manual page but not in --help: $option"; status=1 ;;
    esac
done
exit $status
