#!/bin/sh
# The game played by ear with the real screen reader Orca, in a session of
# its own, in Japanese (the whole game) or in English (a shorter game, with
# Orca's English voice); prints what Orca spoke.
# Usage: run.sh PROGRAM_FOLDER [ja|en]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
language=${2:-ja}
transcript=$(mktemp)
status=0
sh "$here/../atspi/session.sh" sh "$here/by_ear.sh" "$folder" "$transcript" "$language" || status=$?
echo "--- what Orca spoke"
cat "$transcript"
rm -f "$transcript"
exit "$status"
