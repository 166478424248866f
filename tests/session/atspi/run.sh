#!/bin/sh
# A screen reader's road into the game: in a session of its own
# (session.sh), an AT-SPI client plays "Lebel 1" through the accessibility
# tree alone, starting the real game itself.
# Usage: run.sh PROGRAM_FOLDER (the folder that holds vorlane and its sounds)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
log=$(mktemp)
status=0
SDL_AUDIODRIVER=dummy sh "$here/session.sh" /usr/bin/python3 "$here/play_level1.py" "$folder" "$log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the game's output"; cat "$log"
fi
rm -f "$log"
exit "$status"
