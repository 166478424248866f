#!/bin/sh
# Starts an installed game through its launcher from a folder of its own,
# under a private Xvfb and SDL's disk audio driver, and checks that it runs
# the installed program in the folder that holds its sounds, then plays
# "Lebel 1" by keys and waits until the verdict's cue reaches the sound
# device, loaded from the program folder's own sound module; last, that
# SIGTERM ends it. Nothing of a build tree is used: the autopkgtest
# (debian/tests) runs it against the installed package.
# Usage: play_installed.sh LAUNCHER|DESKTOP_ENTRY PROGRAM_FOLDER
# A desktop entry (a .desktop file) is started as a menu would, with gio.
# Needs Xvfb and xdotool (and gio for a desktop entry).
set -eu
launcher=$1
folder=$2
timeout=90   # seconds for each step; generous, for a busy machine

work=$(mktemp -d)
# The player's remembered choices (sound off, a size) are kept out: a
# configuration folder of its own.
export XDG_CONFIG_HOME="$work/config"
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

. "$(dirname "$0")/waiting.sh"
has_content() { [ -s "$1" ]; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
wait_for "Xvfb" has_content "$work/display"
DISPLAY=:$(cat "$work/display")
export DISPLAY

mkdir "$work/elsewhere" "$work/runtime"
chmod 700 "$work/runtime"
audio="$work/audio.raw"
export XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio"
# The game picks its Qt platform itself, as it does on a desktop: X11 here.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
case $launcher in
  *.desktop)
    # gio starts the entry's command and returns: the game is found by its
    # window, the only one on this display.
    (cd "$work/elsewhere" && gio launch "$launcher") 2>"$work/stderr"
    window_found() {
      wid=$(xdotool search --onlyvisible --name '^vorlane$' 2>/dev/null | head -n 1) && [ -n "$wid" ] &&
        pid=$(xdotool getwindowpid "$wid" 2>/dev/null) && [ -n "$pid" ]
    }
    ;;
  *)
    (cd "$work/elsewhere" && exec "$launcher") 2>"$work/stderr" &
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
if grep -q 'qt\.qpa\.plugin' "$work/stderr"; then cat "$work/stderr"; fail "Qt's platform plugins were not found quietly"; fi

# The keyboard, as a player without a mouse: a fresh window has "Lebel 1"
# focused, Enter starts it; after the five seconds of the memorize phase the
# question focuses the first candidate, and Enter answers, which plays the hit
# or the miss cue, the first sound of a game. Enter does nothing while the
# cells are memorized. Without a window manager, the window is given the
# input focus itself; the keys go through XTEST, as a keyboard's would.
audible() {
  xdotool windowfocus "$wid" key Return 2>/dev/null || true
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
