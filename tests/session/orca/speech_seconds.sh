#!/bin/sh
# Prints how many seconds Debian's voice for VOICE (ja, the default, or en)
# takes to say TEXT at Orca's default rate: espeak-ng renders it (rate 175) and the
# length comes from the WAV itself, its data bytes over the bytes a second
# its header gives (sample rate times frame size). espeak-ng writes a
# stream's header with a placeholder data length, so the bytes are counted.
# Empty text takes 0 seconds; text espeak-ng cannot render, or a missing
# espeak-ng, prints nothing and fails.
# Usage: speech_seconds.sh TEXT [VOICE]
set -u
text=${1-}
voice=${2:-ja}
if [ -z "$text" ]; then
  echo 0.000
  exit 0
fi
wav=$(mktemp) || exit 1
trap 'rm -f "$wav"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
# The text goes in on standard input, never as an argument: one that starts
# with "-" would be read as an option.
printf '%s' "$text" | espeak-ng -v "$voice" -s 175 --stdout > "$wav" 2>/dev/null || exit 1
size=$(wc -c < "$wav")
od -An -v -t u1 -N 4096 "$wav" | awk -v size="$size" '
  { for (i = 1; i <= NF; i++) b[n++] = $i + 0 }
  function u16(at) { return b[at] + 256 * b[at + 1] }
  function u32(at) { return u16(at) + 65536 * u16(at + 2) }
  function id(at) { return sprintf("%c%c%c%c", b[at], b[at + 1], b[at + 2], b[at + 3]) }
  END {
    if (n < 12 || id(0) != "RIFF" || id(8) != "WAVE") exit 1
    rate = 0; frame = 0
    for (at = 12; at + 8 <= n; at += 8 + length_ + length_ % 2) {
      length_ = u32(at + 4)
      if (id(at) == "fmt " && length_ >= 16) {
        rate = u32(at + 12)  # frames a second
        frame = u16(at + 20)  # bytes a frame: channels times bytes a sample
        if (frame == 0) frame = u16(at + 10) * int((u16(at + 22) + 7) / 8)
      } else if (id(at) == "data") {
        if (rate == 0 || frame == 0) exit 1
        data = size - (at + 8)
        if (length_ < data) data = length_  # a real length, with chunks after it
        printf "%.3f\n", data / (rate * frame)
        exit 0
      }
    }
    exit 1
  }'
