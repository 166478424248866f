#!/bin/sh
# Runs a command with an X server of its own (Xvfb, 1280 x 1024, the size of
# the tests' offscreen screen), named to the Wine runner by
# VORLANE_WINE_DISPLAY: for the tests that run on Windows' own platform.
# Usage: with_xvfb.sh COMMAND [ARGUMENT...]
set -eu
work=$(mktemp -d)
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
i=0
while [ ! -s "$work/display" ]; do
  i=$((i + 1)); [ $i -lt 300 ] || { echo "with_xvfb: no Xvfb"; exit 1; }
  sleep 0.1
done
VORLANE_WINE_DISPLAY=":$(cat "$work/display")" "$@"
