#!/bin/sh
# The size keys as an X server delivers them, on a US and on a Japanese
# layout (the offscreen tests send Qt's key events themselves, with no
# layout behind them): X reads a shifted key both as it is and without its
# Shift, and the game's actions must take such a press once, as the key it
# types. Run in a session of its own (../atspi/session.sh).
# Usage: press.sh PROGRAM_FOLDER
set -eu
folder=$1
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "keys: $*"
  exit 1
}
timeout=30
pid=""
. "$here/../../support/waiting.sh"

cd "$folder"
./vorlane &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window() { xdotool search --onlyvisible --name '^vorlane$' 2>/dev/null | head -n 1; }
shown() { [ -n "$(window)" ]; }
wait_for "the window" shown
w=$(window)
xdotool windowfocus --sync "$w"
width() { xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p'; }
is_width() { [ "$(width)" = "$1" ]; }
below() { [ "$(width)" -lt "$1" ]; }
above() { [ "$(width)" -gt "$1" ]; }
design=$(width)

# One step smaller, and back to the design's size with Ctrl+0.
xdotool key ctrl+minus
wait_for "Ctrl+minus to zoom out" below "$design"
smaller=$(width)
xdotool key ctrl+0
wait_for "Ctrl+0 to give the design's size" is_width "$design"

# LAYOUT KEY WHAT: WHAT is larger, smaller or nothing. A key that does
# nothing is followed by Ctrl+minus, which must then give one step smaller
# than the design's size, as it did alone.
press() {
  setxkbmap -layout "$1"
  xdotool key "$2"
  case $3 in
    larger) wait_for "$1 $2 to zoom in" above "$design" ;;
    smaller) wait_for "$1 $2 to zoom out" is_width "$smaller" ;;
    nothing)
      xdotool key ctrl+minus
      wait_for "$1 $2 to do nothing (then Ctrl+minus one step)" is_width "$smaller"
      ;;
  esac
  xdotool key ctrl+0
  wait_for "Ctrl+0 after $1 $2" is_width "$design"
  echo "ok: $1 $2: $3"
}

press us ctrl+plus larger
press us ctrl+shift+equal larger
press us ctrl+equal larger
press us ctrl+KP_Add larger
press us ctrl+KP_Subtract smaller
press us ctrl+shift+minus nothing
press us ctrl+alt+equal nothing
press us plus nothing
# Japanese: + is Shift+; and = is Shift+-.
press jp ctrl+shift+semicolon larger
press jp ctrl+shift+minus larger
press jp ctrl+minus smaller
press jp ctrl+semicolon nothing
