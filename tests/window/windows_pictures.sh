#!/bin/sh
# The Windows build draws what the Linux build draws: tests/snapshot, built
# for Windows and run under Wine in Japanese, against the pictures the Linux
# build made of the same moments of the same game (assets/screenshots/ja:
# the start, a question, a right answer, the finale's slogan with its
# pictures): the same pixels everywhere but where text is written, which
# fonts may draw with other hinting and antialiasing.
# Usage: windows_pictures.sh WINE_RUNNER SNAPSHOT_EXE SOURCE_DIR
set -eu
runner=$1
snapshot=$2
source=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$source/tests/support/japanese_locale.sh"
japanese_locale "$work/locale"
sh "$runner" "$snapshot" "Z:$work/pictures" >/dev/null 2>&1
status=0
for shot in 1-fresh:start 3-question:question 4-verdict:verdict 10-slogan-pictures:finale; do
  printf '%s: ' "${shot#*:}"
  board=""
  [ "${shot#*:}" != finale ] || board=--board-text
  python3 "$source/tests/session/wine/screen.py" compare "$work/pictures/${shot%%:*}.png" \
    "$source/assets/screenshots/ja/${shot#*:}.png" $board || status=1
done
exit "$status"
