#!/bin/sh
# A screen reader's road into the game: a session bus of its own with
# assistive technology switched on (org.a11y.Status IsEnabled, as a screen
# reader sets it), the game under its own Xvfb, and an AT-SPI client that
# plays "Lebel 1" through the accessibility tree alone.
# Usage: run.sh PROGRAM_FOLDER (the folder that holds vorlane and its sounds)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$(cd "$1" && pwd)

if [ "${VORLANE_ATSPI_SESSION:-}" != 1 ]; then
  VORLANE_ATSPI_SESSION=1 exec dbus-run-session -- sh "$0" "$folder"
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# What a screen reader does when it starts: tell every toolkit to expose
# its accessibility tree.
dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.1
done
display=":$(cat "$work/display")"

# The client listens for announcements first, then starts the game itself.
status=0
DISPLAY="$display" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  /usr/bin/python3 "$here/play_level1.py" "$folder" "$work/game.log" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- the game's output"; cat "$work/game.log"
fi
exit "$status"
