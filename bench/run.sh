#!/bin/bash
# Prints every benchmark figure beside its target. Run from the project root
# after a Release build in build/:
#   bash bench/run.sh [RUNS] [IDLE_SECONDS]
# RUNS start-ups of each program, alternating (default 7); IDLE_SECONDS for
# each idle measurement (default 30). Needs Xvfb (a real X server). The
# slogan phase is measured at device pixel ratio 1 and 2; the screen holds
# the window at both.
set -euo pipefail
runs=${1:-7}
idle=${2:-30}
build=$(cd "${BUILD:-build}" && pwd)
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
unset QT_QPA_PLATFORM
# The player's remembered choices are kept out.
export XDG_CONFIG_HOME=$(mktemp -d)

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1440x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done 2>/dev/null || sleep 1

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
startup() {  # PROGRAM [LANGUAGE]: prints "ms kb"
  LANGUAGE=${2:-ja} VORLANE_BENCH_T0=$(date +%s%N) "$build/bench/$1" 2>/dev/null | awk '/first-paint-ms/ {print $2, $4}'
}

cd "$build"
echo "machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2/1048576}' /proc/meminfo), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo
# The game in Japanese (no catalogue) and in English (its catalogue loaded).
startup startup_game >/dev/null; startup startup_game en >/dev/null; startup startup_bare >/dev/null   # warm caches
game_ms=(); english_ms=(); bare_ms=(); game_kb=(); english_kb=(); bare_kb=()
for _ in $(seq "$runs"); do
  read -r ms kb < <(startup startup_game ja); game_ms+=("$ms"); game_kb+=("$kb")
  read -r ms kb < <(startup startup_game en); english_ms+=("$ms"); english_kb+=("$kb")
  read -r ms kb < <(startup startup_bare); bare_ms+=("$ms"); bare_kb+=("$kb")
done
gm=$(printf '%s\n' "${game_ms[@]}" | median); em=$(printf '%s\n' "${english_ms[@]}" | median)
bm=$(printf '%s\n' "${bare_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median); ek=$(printf '%s\n' "${english_kb[@]}" | median)
bk=$(printf '%s\n' "${bare_kb[@]}" | median)
printf '%-34s %8s ms   (bare Qt window with a label: %s ms; median of %d, alternating)\n' "start to first paint, Japanese" "$gm" "$bm" "$runs"
printf '%-34s %8.2f      < 1.2\n' "  ratio game / bare" "$(echo "$gm / $bm" | bc -l)"
printf '%-34s %8s ms\n' "start to first paint, English" "$em"
printf '%-34s %8.2f      < 1.2\n' "  ratio game / bare" "$(echo "$em / $bm" | bc -l)"
printf '%-34s %8s kB   (English: %s kB; bare: %s kB)\n' "peak resident memory" "$gk" "$ek" "$bk"
printf '%-34s %8.1f MB   < 10 MB (English: %.1f MB)\n' "  game minus bare" "$(echo "($gk - $bk) / 1024" | bc -l)" "$(echo "($ek - $bk) / 1024" | bc -l)"
echo
"$build/bench/idle_cadence" "$idle" 2>/dev/null
QT_SCALE_FACTOR=2 "$build/bench/idle_cadence" "$idle" --slogan-only 2>/dev/null
echo
"$build/bench/sound_send" 2>/dev/null
echo
"$build/bench/tune_render" 35 2>/dev/null
echo
# The fault runs print the longest handler of each game.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/tests/faults" 2>/dev/null |
  awk '/longest handler/ {v = $(NF - 1) + 0; if (v > worst) worst = v}
       END {printf "%-34s %8.2f ms   < 50 ms  (worst of the fault runs)\n", "longest handler, fault runs", worst}'
