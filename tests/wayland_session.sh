#!/bin/sh
# The installed game in a Wayland session: a private weston (headless
# backend) with XWayland. QT_QPA_PLATFORM is left unset, as a desktop leaves
# it. With DISPLAY and WAYLAND_DISPLAY both set, the game runs on X11 through
# XWayland, where its centred fixed-size window holds, without a word on
# stderr about Qt's platform plugins (Qt 6.4 alone would try the wayland
# plugin first). With WAYLAND_DISPLAY alone, a session without an X server,
# it runs on Wayland (this needs qt6-wayland, which the package recommends)
# and draws its window there. Each case ends it with SIGTERM.
# Usage: wayland_session.sh LAUNCHER PROGRAM_FOLDER
# Needs weston, xwayland, xdotool and qt6-wayland; uses only the installed
# game (the autopkgtest in debian/tests runs it).
set -eu
launcher=$1
folder=$2
timeout=90   # seconds for each step; generous, for a busy machine

work=$(mktemp -d)
weston=
pid=
stop_game() {
  if [ -n "$pid" ]; then
    kill -TERM "$pid" 2>/dev/null || true
    end=$(($(date +%s) + timeout))
    while alive "$pid"; do
      [ "$(date +%s)" -lt "$end" ] || { kill -KILL "$pid" 2>/dev/null || true; }
      sleep 0.2
    done
    wait "$pid" 2>/dev/null || true
    pid=
  fi
}
cleanup() {
  set +e
  stop_game
  if [ -n "$weston" ]; then kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM PIPE
fail() {
  echo "wayland_session: $*"
  for f in "$work"/*.log; do [ -s "$f" ] && { echo "--- $(basename "$f") (last lines)"; tail -n 15 "$f"; }; done
  exit 1
}
. "$(dirname "$0")/waiting.sh"
# The Qt platform plugin the game has loaded, from its memory map.
platform_plugin() {
  sed -n 's|.*/platforms/\(lib[^/ ]*\.so\)$|\1|p' "/proc/$pid/maps" 2>/dev/null | sort -u | tr '\n' ' ' | sed 's/ $//'
}

mkdir -m 700 "$work/runtime"
mkdir "$work/elsewhere"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
socket=vorlane-test
weston --backend=headless-backend.so --no-config --socket="$socket" --xwayland --idle-time=0 \
  --width=1280 --height=1024 --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
xserver_listening() { grep -q 'xserver listening on display :' "$work/weston.log" 2>/dev/null && [ -S "$work/runtime/$socket" ]; }
wait_for "weston and its X server" xserver_listening
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
echo "weston (headless) on $socket, XWayland on $display"

# A desktop session's variables, but no platform chosen.
export XDG_SESSION_TYPE=wayland SDL_AUDIODRIVER=dummy

echo "+ DISPLAY=$display WAYLAND_DISPLAY=$socket $launcher"
(cd "$work/elsewhere" && DISPLAY=$display WAYLAND_DISPLAY=$socket exec "$launcher") 2>"$work/xwayland-game.log" &
pid=$!
window_on_x() {
  case $(platform_plugin) in *wayland*) fail "runs on Wayland, not on X11 through XWayland" ;; esac
  wid=$(DISPLAY=$display xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$wid" ]
}
wait_for "the game's window on XWayland" window_on_x
[ "$(readlink "/proc/$pid/exe")" = "$folder/vorlane" ] || fail "runs $(readlink "/proc/$pid/exe"), not $folder/vorlane"
plugin=$(platform_plugin)
[ "$plugin" = libqxcb.so ] || fail "platform plugin(s) loaded: ${plugin:-none}, not libqxcb.so"
geometry=$(DISPLAY=$display xdotool getwindowgeometry "$wid" | sed -n 's/^ *//;2,3p' | tr '\n' ' ')
stop_game
if grep -q 'qt\.qpa\.plugin' "$work/xwayland-game.log"; then
  cat "$work/xwayland-game.log"
  fail "a platform-plugin message on stderr with XWayland present"
fi
echo "with XWayland: runs on X11 ($plugin; ${geometry}), no platform-plugin message on stderr: ok"

echo "+ WAYLAND_DISPLAY=$socket $launcher (no X server named)"
# The client's protocol log shows the window being made and drawn.
(cd "$work/elsewhere" && WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client exec "$launcher") 2>"$work/wayland-game.log" &
pid=$!
window_on_wayland() {
  grep -q 'xdg_toplevel@[0-9]*\.set_title("vorlane")' "$work/wayland-game.log" &&
    grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$work/wayland-game.log" &&
    grep -q 'xdg_toplevel@[0-9]*\.configure(' "$work/wayland-game.log"
}
wait_for "the game's window on Wayland" window_on_wayland
plugin=$(platform_plugin)
case $plugin in
  libqwayland-*.so) ;;
  *) fail "platform plugin(s) loaded: ${plugin:-none}, not Qt's wayland plugin" ;;
esac
sleep 1
alive "$pid" || fail "the game ended on Wayland"
stop_game
if grep -q '^qt\.\|^This application failed' "$work/wayland-game.log"; then
  grep '^qt\.\|^This application failed' "$work/wayland-game.log"
  fail "Qt complained on Wayland"
fi
echo "Wayland only: runs on Wayland ($plugin), draws its window, ends on SIGTERM: ok"
