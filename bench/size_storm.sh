#!/bin/bash
# The game's resident memory through a storm of window sizes, under Xvfb:
# fresh in the question of "Lebel 1" (its candidates shown), after each
# round of sizes ended by Ctrl+0, at 32,767 x 32,767 and after Ctrl+0 from
# there.
#   bash bench/size_storm.sh [ROUNDS [SIZES [GAME]]]
# ROUNDS (default 6) of SIZES sizes (default 100), each side from 2,000 to
# 10,000 px; GAME is the program to measure (default build/vorlane).
set -euo pipefail
rounds=${1:-6}
sizes=${2:-100}
build=$(cd "${BUILD:-build}" && pwd)
game=${3:-$build/vorlane}
. "$(dirname "$0")/xvfb_session.sh"

"$game" >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")
xdotool search --sync --onlyvisible --name '^vorlane$' >/dev/null
window=$(xdotool search --onlyvisible --name '^vorlane$' | head -1)
resident() { awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$game_pid/status"; }
zoom_to_design() {
  xdotool windowfocus --sync "$window"
  xdotool key --window "$window" ctrl+0
  sleep 2
}

# "Lebel 1", at its place in the design, then the question.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove $((X + 700)) $((Y + 330)) click 1
sleep 10
echo "fresh, in the question:    $(resident)"
RANDOM=43
for round in $(seq "$rounds"); do
  for _ in $(seq "$sizes"); do
    xdotool windowsize "$window" $((2000 + RANDOM % 8001)) $((2000 + RANDOM % 8001))
    sleep 0.05
  done
  sleep 0.5
  zoom_to_design
  echo "round $round, then Ctrl+0:     $(resident)"
done
xdotool windowsize "$window" 32767 32767
sleep 3
echo "at 32767 x 32767:          $(resident)"
zoom_to_design
echo "then Ctrl+0:               $(resident)"
