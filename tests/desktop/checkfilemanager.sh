#!/bin/sh
# The file managers' entries: the Dolphin service menu and the Nemo action parse, pass the selected files
# as separate arguments (%F, never a shell string), and the command they run converts a picture with the
# recipe chosen in the window. Usage: checkfilemanager.sh CLI DESKTOP-FILE-VALIDATE DOLPHIN NEMO PICTURE
set -eu
cli=$1
validate=$2
dolphin=$3
nemo=$4
picture=$5
status=0
fail() { echo "file manager check: $*"; status=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# desktop-file-validate knows applications, not Dolphin's service type: the keys a service menu must
# have (MimeType, Actions with Type=Service) are its only complaints allowed; any other is a fault.
"$validate" "$dolphin" >"$work/validate.log" 2>&1 || true
if grep -v -e 'key "MimeType" is present in group "Desktop Entry", but the type is "Service"' \
    -e 'key "Actions" is present in group "Desktop Entry", but the type is "Service"' "$work/validate.log" |
    grep -q .; then
    cat "$work/validate.log"
    fail "desktop-file-validate finds more than the service type's keys"
fi
grep -qx 'Type=Service' "$dolphin" || fail "the service menu is not Type=Service"
grep -qx 'X-KDE-Submenu=Resize with Brimvale' "$dolphin" || fail "no submenu 'Resize with Brimvale'"
grep -q '^MimeType=.*image/jpeg;.*inode/directory;$' "$dolphin" || fail "not limited to pictures and folders"
grep -qx '\[Nemo Action\]' "$nemo" || fail "the Nemo action has no [Nemo Action] group"
grep -qx 'Selection=notnone' "$nemo" || fail "the Nemo action does not ask for a selection"
grep -q '^Extensions=dir;jpg;.*webp;$' "$nemo" || fail "the Nemo action is not limited to pictures and folders"
# Every command line of both: the program with its files as arguments, nothing a shell would read.
for line in $(sed -n 's/^Exec=//p' "$dolphin" "$nemo" | tr ' ' '\001'); do
    line=$(echo "$line" | tr '\001' ' ')
    case "$line" in
    *\;* | *\|* | *\$* | *\`* | *sh\ -c*) fail "Exec hands a shell string: $line" ;;
    'brimvale-cli --chosen-recipe %F' | 'brimvale %f') ;;
    *) fail "unexpected Exec: $line" ;;
    esac
done

# The command run for real: brimvale-cli in a folder of its own keeps its settings there, where the
# window chose a recipe of two outputs.
mkdir -p "$work/bin/recipes" "$work/pictures/a folder"
cp "$cli" "$work/bin/brimvale-cli"
printf '[Recipe]\nId=mail\n' >"$work/bin/brimvale.conf"
cat >"$work/bin/recipes/mail.json" <<'JSON'
{"version": 1, "id": "mail", "name": "Mail",
 "outputs": [{"label": "big", "width": 64}, {"label": "small", "width": 16, "format": "png"}]}
JSON
cp "$picture" "$work/pictures/a folder/it's a photo.jpg"
command=$(sed -n 's/^Exec=//p' "$nemo")
set -- $command
[ "$1" = brimvale-cli ] || fail "the Nemo action does not run brimvale-cli"
shift
# %F: each selected file one argument, as the file manager hands them over.
args=""
for word in "$@"; do
    [ "$word" = %F ] || args="$args $word"
done
# shellcheck disable=SC2086
(cd "$work" && QT_QPA_PLATFORM=offscreen "$work/bin/brimvale-cli" $args "$work/pictures/a folder/it's a photo.jpg") ||
    fail "the action's command failed"
for made in "BV_it's a photo_big.jpg" "BV_it's a photo_small.png"; do
    [ -s "$work/pictures/a folder/$made" ] || fail "the action made no '$made'"
done
ls "$work/pictures/a folder"
exit $status
