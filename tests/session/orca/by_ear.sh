#!/bin/sh
# Plays the game as a blind player does, by what the screen reader Orca
# speaks. Runs inside session.sh (a session bus, assistive technology on,
# Xvfb): adds a window manager (without one the game's window is never
# activated and Orca says nothing), and Speech Dispatcher with a speech
# engine that writes each utterance to a transcript (speak.sh) in place of
# a sound device, then starts Orca and the player (play_by_ear.py).
# The game speaks LANGUAGE (ja or en); each utterance takes as long as
# Debian's voice for that language would take to say it. Orca runs in the
# player's locale, ja_JP.UTF-8 or en_US.UTF-8 (scripts/install-deps.sh
# generates them), speaks its own words in that language and asks for that
# language's voice; the transcript notes it before each utterance. Speech
# Dispatcher has the system's own symbol settings (the SymbolsPreproc and
# SymbolsPreprocFile lines of /etc/speech-dispatcher/speechd.conf), so that
# the transcript holds what the voice receives once punctuation has been
# turned into words at the level Orca asks for.
# Usage: session.sh by_ear.sh PROGRAM_FOLDER TRANSCRIPT [LANGUAGE]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
folder=$1
language=${3:-ja}
export VORLANE_TRANSCRIPT=$2 VORLANE_SPEAK="$here/speak.sh" VORLANE_VOICE="$language"
: > "$VORLANE_TRANSCRIPT"

case $language in
  ja) player_locale=ja_JP.UTF-8 ;;
  *) player_locale=en_US.UTF-8 ;;
esac
# locale -a writes the codeset as the C library keeps it ("utf8").
if ! locale -a 2>/dev/null | grep -qix "$(echo "$player_locale" | sed 's/UTF-8/utf8/')"; then
  echo "FAIL: the locale $player_locale is missing (scripts/install-deps.sh generates it)"
  exit 1
fi
unset LC_ALL LANGUAGE
export LANG="$player_locale"

system_speechd=/etc/speech-dispatcher/speechd.conf
symbols=$(grep -E '^[[:space:]]*Symbols(Preproc|PreprocFile)[[:space:]]' "$system_speechd" 2>/dev/null || true)
if [ -z "$symbols" ]; then
  echo "FAIL: no symbol settings (SymbolsPreproc) in $system_speechd"
  exit 1
fi

speechd="$HOME/.config/speech-dispatcher"
mkdir -p "$speechd/modules"
{
  cat <<'CONF'
DefaultModule transcript
AddModule "transcript" "sd_generic" "transcript.conf"
AudioOutputMethod "libao"
CONF
  printf '%s\n' "$symbols"
} > "$speechd/speechd.conf"
{
  # The language of the voice asked for, then the text.
  echo 'GenericExecuteSynth "exec sh \"$VORLANE_SPEAK\" '"'"'$LANGUAGE'"'"' '"'"'$DATA'"'"'"'
  echo 'GenericMaxChunkLength 100000'  # whole utterances, not cut within a character
  echo 'GenericDelimiters "~"'  # nor at an English sentence's end: the game never says a ~
  for code in c en en-us ja ja-jp; do
    echo "GenericLanguage \"$code\" \"$code\" \"utf-8\""
    echo "AddVoice \"$code\" \"MALE1\" \"$code\""
  done
} > "$speechd/modules/transcript.conf"

pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
  [ -f "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null || true
}
trap cleanup EXIT INT TERM

openbox >"$HOME/openbox.log" 2>&1 &
pids="$pids $!"
orca ${VORLANE_ORCA_DEBUG:+--debug-file "$VORLANE_ORCA_DEBUG"} >"$HOME/orca.log" 2>&1 &
pids="$pids $!"

status=0
SDL_AUDIODRIVER=dummy /usr/bin/python3 "$here/play_by_ear.py" "$folder" "$VORLANE_TRANSCRIPT" "$language" || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- Orca's output (last lines)"; tail -n 20 "$HOME/orca.log"
fi
exit "$status"
