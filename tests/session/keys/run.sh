#!/bin/sh
# The size keys on an X server, in a session of its own (press.sh).
# Usage: run.sh PROGRAM_FOLDER (the folder that holds vorlane and its sounds)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)
SDL_AUDIODRIVER=dummy exec sh "$here/../atspi/session.sh" sh "$here/press.sh" "$folder"
