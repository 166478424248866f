#!/bin/sh
# A speech engine for tests: writes each utterance to the transcript
# ($VORLANE_TRANSCRIPT), after the language of the voice the screen reader
# asked for, takes as long to "say" it as Debian's voice for the game's
# language ($VORLANE_VOICE: ja, the default, or en) would at Orca's default
# rate (espeak-ng's own rendering of the text, timed by speech_seconds.sh;
# the rendering's own time counts towards it), then notes that it was said
# to its end. Where espeak-ng cannot render the text, about 126 ms a
# character, the Japanese voice's pace. An utterance the screen reader cuts
# off has no end mark.
# Usage: speak.sh LANGUAGE TEXT
here=$(dirname "$0")
language=${1-}
text=${2-}
printf 'voice: %s\nsay: %s\n' "$language" "$text" >> "$VORLANE_TRANSCRIPT"
start=$(date +%s.%N)
seconds=$(sh "$here/speech_seconds.sh" "$text" "${VORLANE_VOICE:-ja}" 2>/dev/null) || seconds=""
case $seconds in
  [0-9]*) ;;
  *)  # characters, not bytes, whatever the locale: UTF-8 continuation bytes left out
    seconds=$(printf '%s' "$text" | LC_ALL=C tr -d '\200-\277' | wc -c | awk '{ print $1 * 0.126 }') ;;
esac
sleep "$(awk -v total="$seconds" -v start="$start" -v now="$(date +%s.%N)" \
  'BEGIN { left = total - (now - start); printf "%.3f\n", (left > 0 ? left : 0) }')"
printf 'end\n' >> "$VORLANE_TRANSCRIPT"
