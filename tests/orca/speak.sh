#!/bin/sh
# A speech engine for tests: writes each utterance to the transcript
# ($VORLANE_TRANSCRIPT), takes as long to "say" it as a voice would, about
# 40 ms a character, then notes that it was said to its end. An utterance
# the screen reader cuts off has no end mark.
# Usage: speak.sh TEXT
text=$1
printf 'say: %s\n' "$text" >> "$VORLANE_TRANSCRIPT"
sleep "$(printf '%s' "$text" | wc -m | awk '{ print $1 * 0.04 }')"
printf 'end\n' >> "$VORLANE_TRANSCRIPT"
