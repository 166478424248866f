#!/bin/sh
# Runs a command in a desktop session of its own, as a screen reader's user
# has it: a private home and runtime folder, a session bus, assistive
# technology switched on (org.a11y.Status IsEnabled, as a screen reader sets
# it), and an X server of its own (Xvfb), with Qt on it. Nothing is shared
# with the caller's session or with another run. When it ends, or is
# interrupted (INT, TERM, HUP), whatever the session started is ended and its
# temporary folder removed.
# Usage: session.sh COMMAND [ARGUMENT...]
set -eu
if [ "${VORLANE_SESSION:-}" != 1 ]; then
  work=$(mktemp -d)
  session=""
  # Everything the session starts is in a process group of its own (setsid),
  # ended as a whole.
  end_session() {
    [ -n "$session" ] || return 0
    kill -TERM -"$session" 2>/dev/null || true
    wait "$session" 2>/dev/null || true
    tries=0
    while kill -0 -"$session" 2>/dev/null && [ "$tries" -lt 100 ]; do
      tries=$((tries + 1))
      sleep 0.1
    done
    kill -KILL -"$session" 2>/dev/null || true
  }
  interrupted() {
    trap '' INT TERM HUP
    end_session
    rm -rf "$work"
    exit "$1"
  }
  trap 'interrupted 129' HUP
  trap 'interrupted 130' INT
  trap 'interrupted 143' TERM
  mkdir -p "$work/home" "$work/run"
  chmod 700 "$work/run"
  status=0
  # In the background, so that a signal runs its trap at once, not once the
  # session is over. Without job control a background job leads no process
  # group, so setsid makes this very process ($!) the leader of the
  # session's own.
  env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME -u DISPLAY -u WAYLAND_DISPLAY \
    -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
    VORLANE_SESSION=1 VORLANE_SESSION_DIR="$work" HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    setsid dbus-run-session -- sh "$0" "$@" &
  session=$!
  wait "$session" || status=$?
  end_session
  rm -rf "$work"
  exit "$status"
fi

work=$VORLANE_SESSION_DIR
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 600 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
  fi
  sleep 0.1
done
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb
"$@"
