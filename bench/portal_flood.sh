#!/bin/bash
# The game's CPU while the desktop's portal floods it with changes of the
# contrast setting, against the same time without them: a session bus of
# its own, the stand-in portal (build/bench/portal_flood) and the game
# under Xvfb. Prints each as a share of one core.
#   bash bench/portal_flood.sh [PER_SECOND [SECONDS [GAME]]]
# PER_SECOND changes (default 1000) for SECONDS (default 10); GAME is the
# program to measure (default build/vorlane).
set -euo pipefail
rate=${1:-1000}
seconds=${2:-10}
build=$(cd "${BUILD:-build}" && pwd)
game=${3:-$build/vorlane}
. "$(dirname "$0")/xvfb_session.sh"
read -r address bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -sd ' ')
pids+=("$bus")
export DBUS_SESSION_BUS_ADDRESS=$address

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
share() { echo "scale=2; 100 * ($2 - $1) / $(getconf CLK_TCK) / $seconds" | bc; }

# The portal answers "none", waits for the game and its idle measurement,
# then floods.
settle=3
mkfifo "$work/portal"
"$build/bench/portal_flood" u0 "$rate" "$seconds" $((settle + seconds + 2)) >"$work/portal" &
pids+=($!)
exec 4<"$work/portal"
read -r line <&4
[ "$line" = ready ]
"$game" >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")
xdotool search --sync --onlyvisible --name '^vorlane$' >/dev/null
sleep "$settle"
before=$(ticks "$game_pid")
sleep "$seconds"
idle=$(ticks "$game_pid")
read -r line <&4
[ "$line" = flooding ]
start=$(ticks "$game_pid")
read -r line <&4
end=$(ticks "$game_pid")
echo "portal: $line"
printf 'game CPU, idle:                  %6s %% of a core\n' "$(share "$before" "$idle")"
printf 'game CPU, %5d changes a second: %6s %% of a core\n' "$rate" "$(share "$start" "$end")"
