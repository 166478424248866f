#!/bin/sh
# Starts an installed game through its launcher from a folder of its own,
# under a private Xvfb and SDL's disk audio driver, and checks that it runs
# the installed program in the folder that holds its sounds, then plays a
# level and waits until a cue reaches the sound device, loaded from the
# program folder's own sound module; last, that SIGTERM ends it.
# Usage: play_installed.sh LAUNCHER|DESKTOP_ENTRY PROGRAM_FOLDER
# A desktop entry (a .desktop file) is started as a menu would, with gio.
# Needs Xvfb and xdotool (and gio for a desktop entry).
set -eu
launcher=$1
folder=$2
timeout=90   # seconds for each step; generous, for a busy machine

work=$(mktemp -d)
xvfb=
pid=
cleanup() {
  set +e
  if [ -n "$pid" ]; then
    kill -KILL "$pid" 2>/dev/null
    while alive "$pid"; do wait "$pid" 2>/dev/null || sleep 0.1; done
  fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "play_installed: $*"; exit 1; }

# A child that has ended stays a zombie until waited for.
alive() { kill -0 "$1" 2>/dev/null && [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }
# Polls a shell condition every 0.2 s until it holds or the timeout passes.
wait_for() {
  what=$1
  shift
  end=$(($(date +%s) + timeout))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || fail "gave up waiting for $what"
    [ -z "$pid" ] || alive "$pid" || fail "the game ended while waiting for $what"
    sleep 0.2
  done
}
has_content() { [ -s "$1" ]; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "Xvfb" has_content "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
audio="$work/audio.raw"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio"
case $launcher in
  *.desktop)
    # gio starts the entry's command and returns: the game is found by its
    # window, the only one on this display.
    (cd "$work/elsewhere" && gio launch "$launcher")
    window_found() {
      wid=$(xdotool search --onlyvisible --name '^vorlane$' 2>/dev/null | head -n 1) && [ -n "$wid" ] &&
        pid=$(xdotool getwindowpid "$wid" 2>/dev/null) && [ -n "$pid" ]
    }
    ;;
  *)
    (cd "$work/elsewhere" && exec "$launcher") &
    pid=$!
    window_found() { wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) && [ -n "$wid" ]; }
    ;;
esac
wait_for "the game's window" window_found

exe=$(readlink "/proc/$pid/exe")
[ "$exe" = "$folder/vorlane" ] || fail "runs $exe, not $folder/vorlane"
cwd=$(readlink "/proc/$pid/cwd")
[ "$cwd" = "$folder" ] || fail "runs in $cwd, not in $folder"
echo "the installed game shows its window, running $exe in $cwd: ok"

# "Lebel 1" (twips 10140, 4800 of the client area, 15 twips a pixel), then
# the first candidate (2408, 6300) once the five seconds of the memorize phase
# are over: the answer plays the hit or the miss cue. Clicks on the hidden
# candidates before that change nothing, and so do clicks on "Lebel 1" once
# it is hidden.
audible() {
  xdotool mousemove --window "$wid" 690 330 click 1 mousemove --window "$wid" 190 450 click 1
  [ -s "$audio" ] && [ "$(tr -d '\000' <"$audio" | head -c 1 | wc -c)" -gt 0 ]
}
wait_for "a cue on the disk audio device" audible
echo "the installed game plays a cue: ok"

modules=$(sed -n 's|^[^ ]* [^ ]* [^ ]* [^ ]* [^ ]* *\(/.*libvorlane_mixer.*\)$|\1|p' "/proc/$pid/maps" | sort -u)
[ "$modules" = "$folder/libvorlane_mixer.so" ] || fail "sound module(s) loaded: ${modules:-none}, not $folder/libvorlane_mixer.so"
echo "its sound module comes from its own folder: ok"

# A desktop session ends its programs with SIGTERM, also once the sound is on.
kill -TERM "$pid"
ended() { ! alive "$pid"; }
wait_for_end() {
  end=$(($(date +%s) + timeout))
  until ended; do
    [ "$(date +%s)" -lt "$end" ] || fail "the game outlived SIGTERM"
    sleep 0.2
  done
  wait "$pid" 2>/dev/null || true   # reaps the launcher's child; gio's is not ours
}
wait_for_end
pid=
echo "it ends on SIGTERM: ok"
