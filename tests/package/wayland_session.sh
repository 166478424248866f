#!/bin/sh
# The installed game in a Wayland session: a private weston (headless
# backend) with XWayland. QT_QPA_PLATFORM is left unset, as a desktop leaves
# it. With DISPLAY and WAYLAND_DISPLAY both set, the game runs on X11 through
# XWayland, where its centred window holds, without a word on
# stderr about Qt's platform plugins (Qt 6.4 alone would try the wayland
# plugin first). With WAYLAND_DISPLAY alone, a session without an X server,
# it runs on Wayland (this needs qt6-wayland, which the package recommends)
# and draws its window there. Each case ends it with SIGTERM, and fails if
# the game is still running after the timeout (it is then killed) or ends
# with another status than SIGTERM's.
# The window is looked for where the player sees it, in weston's
# screenshots (its pixman renderer draws them; --debug lets
# weston-screenshooter take them), as the box of the game's background
# colour, #8080ff: the game's client area, 814 x 663 at scale 1, drawn
# whole in both cases. On XWayland it is centred on weston's 1280 x 1024
# screen: the game asks for its client area at 233,181, weston puts the
# window's frame there (weston 10 and 14 alike: the client area then starts
# at 239,208, after the frame's 6 px border and 27 px title bar), so the
# client area may lie up to 40 px right and down of that place; and the X
# window can be resized down to half the design (its size hints: minimum
# 407 x 332, no maximum of its size).
# X's own coordinates are no help for the place: weston 10 leaves the frame
# at 0,0 in X wherever it shows it.
# Usage: wayland_session.sh LAUNCHER PROGRAM_FOLDER
# Needs weston, xwayland, xdotool, x11-utils (xwininfo, xprop), python3 and
# qt6-wayland; uses only the installed game (the autopkgtest in
# debian/tests runs it).
set -eu
launcher=$1
folder=$2
timeout=90   # seconds for each step; generous, for a busy machine

work=$(mktemp -d)
# The player's remembered choices (sound off, a size) are kept out: a
# configuration folder of its own.
export XDG_CONFIG_HOME="$work/config"
weston=
pid=
# Sends the game SIGTERM and waits for it to end. Returns 1 if it is still
# running after the timeout: it is then killed. Sets ended_with to how it
# ended: its exit status (143 for SIGTERM's default action), or KILL.
stop_game() {
  ended_with=
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null || true
  end=$(($(date +%s) + timeout))
  while alive "$pid" && [ "$(date +%s)" -lt "$end" ]; do sleep 0.2; done
  if alive "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=
    ended_with=KILL
    return 1
  fi
  ended_with=0
  wait "$pid" 2>/dev/null || ended_with=$?
  pid=
}
# Ends the game as a session ends it: SIGTERM must end it, and nothing
# else may (a crash while ending shows as another status).
end_game() {
  stop_game || fail "still running ${timeout} s after SIGTERM: killed"
  case $ended_with in
    143) ;;
    0) ;;
    *) fail "ended with status $ended_with on SIGTERM" ;;
  esac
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

# XWayland's socket goes into /tmp/.X11-unix, which a desktop system makes at
# boot; a bare system (a container, a chroot) may lack it.
if [ ! -d /tmp/.X11-unix ]; then
  [ "$(id -u)" -eq 0 ] || fail "no /tmp/.X11-unix for XWayland's socket"
  mkdir -m 1777 /tmp/.X11-unix
fi
mkdir -m 700 "$work/runtime"
mkdir "$work/elsewhere"
export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
socket=vorlane-test
weston --backend=headless-backend.so --use-pixman --debug --no-config --socket="$socket" --xwayland \
  --idle-time=0 --width=1280 --height=1024 --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!
xserver_listening() { grep -q 'xserver listening on display :' "$work/weston.log" 2>/dev/null && [ -S "$work/runtime/$socket" ]; }
wait_for "weston and its X server" xserver_listening
display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
echo "weston (headless) on $socket, XWayland on $display"

# The game's client area on the screen now, from a screenshot: sets screen
# (weston's screen size, WIDTHxHEIGHT) and box ("X Y W H"; empty while the
# game's background is nowhere).
mkdir "$work/shots"
colour_box=$(dirname "$0")/colour_box.py
on_screen() {
  rm -f "$work/shots"/*.png
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket timeout "$timeout" weston-screenshooter >/dev/null 2>&1) ||
    fail "weston-screenshooter failed"
  set -- $(python3 "$colour_box" "$work/shots"/*.png 8080ff)
  screen=${1}x$2
  shift 2
  box=$*
}
game_on_screen() { on_screen && [ -n "$box" ]; }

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
# The X window's size and size hints.
info=$(DISPLAY=$display xwininfo -id "$wid")
value() { printf '%s\n' "$info" | sed -n "s/^ *$1: *\([0-9]*\)$/\1/p"; }
x_size=$(value Width)x$(value Height)
hints=$(DISPLAY=$display xprop -id "$wid" WM_NORMAL_HINTS)
wait_for "the game's window on the screen" game_on_screen
end_game
[ "$x_size" = 814x663 ] || fail "the X window is $x_size, not the game's 814x663"
printf '%s\n' "$hints" | grep -q 'minimum size: 407 by 332$' &&
  ! printf '%s\n' "$hints" | grep -q 'maximum size: 814 by 663$' ||
  fail "the window cannot be resized down to half the design: $hints"
[ "$screen" = 1280x1024 ] || fail "the screen is $screen, not weston's 1280x1024"
set -- $box
[ "$3x$4" = 814x663 ] || fail "the game's client area on the screen is $3x$4 at $1,$2, not 814x663"
# Centred as Qt centres: 1280 / 2 - 814 / 2, 1024 / 2 - 663 / 2.
dx=$(($1 - 233)) dy=$(($2 - 181))
[ "$dx" -ge 0 ] && [ "$dx" -le 40 ] && [ "$dy" -ge 0 ] && [ "$dy" -le 40 ] ||
  fail "the game's client area is at $1,$2 on the screen, not centred at 233,181 (or up to 40 px right and down for the frame)"
geometry="on the screen 814x663 at $1,$2, the centred place shifted by the frame's $dx,$dy px; resizable; status $ended_with after SIGTERM"
if grep -q 'qt\.qpa\.plugin' "$work/xwayland-game.log"; then
  cat "$work/xwayland-game.log"
  fail "a platform-plugin message on stderr with XWayland present"
fi
echo "with XWayland: runs on X11 ($plugin; $geometry), no platform-plugin message on stderr: ok"

echo "+ WAYLAND_DISPLAY=$socket $launcher (no X server named)"
# The client's protocol log shows the window being made and drawn.
(cd "$work/elsewhere" && WAYLAND_DISPLAY=$socket WAYLAND_DEBUG=client exec "$launcher") 2>"$work/wayland-game.log" &
pid=$!
# libwayland-client writes an object as interface@id up to 1.22 (Debian 12:
# 1.21) and as interface#id from 1.23 on (Debian 13), each line after a
# queue's name there.
window_on_wayland() {
  grep -q 'xdg_toplevel[@#][0-9]*\.set_title("vorlane")' "$work/wayland-game.log" &&
    grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]' "$work/wayland-game.log" &&
    grep -q 'xdg_toplevel[@#][0-9]*\.configure(' "$work/wayland-game.log"
}
wait_for "the game's window on Wayland" window_on_wayland
plugin=$(platform_plugin)
case $plugin in
  libqwayland-*.so) ;;
  *) fail "platform plugin(s) loaded: ${plugin:-none}, not Qt's wayland plugin" ;;
esac
sleep 1
alive "$pid" || fail "the game ended on Wayland"
wait_for "the game's window on the screen" game_on_screen
end_game
set -- $box
[ "$3x$4" = 814x663 ] || fail "the game's client area on the screen is $3x$4 at $1,$2, not 814x663"
# The window can be resized: the last minimum and maximum sizes the game
# asked for differ, the minimum half the design (its client size, or with
# the frame Qt draws if it draws one).
last_size() { grep -o "xdg_toplevel[@#][0-9]*\.set_$1_size([0-9]*, [0-9]*)" "$work/wayland-game.log" | tail -n 1 | sed 's/.*(\(.*\))/\1/'; }
min=$(last_size min) max=$(last_size max)
[ -n "$min" ] && [ "$min" != "$max" ] || fail "the window cannot be resized on Wayland: minimum ${min:-unset}, maximum ${max:-unset}"
grep -q "xdg_toplevel[@#][0-9]*\.set_min_size(407, 332)" "$work/wayland-game.log" || fail "the game did not ask for half the design, 407 x 332, as its least size"
if grep -q '^qt\.\|^This application failed' "$work/wayland-game.log"; then
  grep '^qt\.\|^This application failed' "$work/wayland-game.log"
  fail "Qt complained on Wayland"
fi
echo "Wayland only: runs on Wayland ($plugin), draws its window, 814x663 at $1,$2 on the screen, resizable (minimum $min, maximum ${max:-none}), status $ended_with after SIGTERM: ok"
