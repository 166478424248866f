#!/bin/sh
# The game played by ear with the real screen reader Orca, in a session of
# its own; prints what Orca spoke.
# Usage: run.sh PROGRAM_FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
transcript=$(mktemp)
status=0
sh "$here/../atspi/session.sh" sh "$here/by_ear.sh" "$folder" "$transcript" || status=$?
echo "--- what Orca spoke"
cat "$transcript"
rm -f "$transcript"
exit "$status"
