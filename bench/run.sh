#!/bin/bash
# Prints every benchmark figure beside its target. Run from the project root
# after a Release build in build/:
#   bash bench/run.sh [RUNS] [IDLE_SECONDS]
# RUNS start-ups of each program, alternating (default 7); IDLE_SECONDS for
# each CPU measurement (default 30). BASELINE=DIR, another Release build
# (say of the commit before), is started in the same alternation and its
# window measured in turn with this one's, so that the machine's load falls
# on both alike.
# Needs Xvfb (a real X server), a session bus (dbus-run-session) and a
# window manager for fullscreen (openbox). Everything runs in one session
# of its own: a session bus, and X displays that Xvfb picks free. The floor
# is a bare Qt Widgets window of the game's own size; beside it the same
# window drawing the game's first-frame captions tells what the text alone
# costs.
set -euo pipefail
if [ -z "${VORLANE_BENCH_SESSION:-}" ]; then
  VORLANE_BENCH_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
runs=${1:-7}
idle=${2:-30}
build=$(cd "${BUILD:-build}" && pwd)
baseline=${BASELINE:+$(cd "$BASELINE" && pwd)}
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
unset QT_QPA_PLATFORM
# The player's remembered choices are kept out.
export XDG_CONFIG_HOME=$(mktemp -d)
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work" "$XDG_CONFIG_HOME"' EXIT
trap 'exit 1' INT TERM

xserver() {  # NAME WIDTHxHEIGHT: starts an Xvfb on a display it picks, sets NAME to the display
  local fd=$work/display-$2
  Xvfb -displayfd 3 -screen 0 "$2x24" -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
  printf -v "$1" ':%s' "$(head -1 "$fd")"
}
windowManager() {  # DISPLAY
  DISPLAY=$1 openbox >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    DISPLAY=$1 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.05
  done
}
# One screen holds the window at device pixel ratio 2 and is the 4K one.
xserver uhd 3840x2160
xserver hd 1920x1080
export DISPLAY=$uhd

stats() { sort -n | awk '{v[NR]=$1} END {printf "%s %s %s\n", v[1], v[int((NR+1)/2)], v[NR]}'; }
# Each start waits a moment first, for the session to settle after the last
# program (the accessibility bus tidies up after a program that leaves; a
# start straight after another game's was up to 6 ms slower than one after
# the bare window's).
startup() {  # BUILD PROGRAM [LANGUAGE]: prints "ms kb"
  sleep 0.3
  LANGUAGE=${3:-ja} VORLANE_BENCH_T0=$(date +%s%N) "$1/bench/$2" 2>/dev/null | awk '/first-paint-ms/ {print $2, $4}'
}

cd "$build"
echo "machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2/1048576}' /proc/meminfo), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo
# The game in Japanese (no catalogue) and in English (its catalogue loaded),
# and the bare window, in turn; with a baseline, its game too.
sides=("$build")
[ -n "$baseline" ] && sides+=("$baseline")
for side in "${sides[@]}"; do startup "$side" startup_game >/dev/null; startup "$side" startup_game en >/dev/null; done
startup "$build" startup_bare >/dev/null   # warm caches
startup "$build" startup_captions >/dev/null
for _ in $(seq "$runs"); do
  for side in "${sides[@]}"; do
    tag=$([ "$side" = "$build" ] && echo this || echo baseline)
    for language in ja en; do
      read -r ms kb < <(startup "$side" startup_game $language)
      echo "$ms" >>"$work/$tag-$language-ms"; echo "$kb" >>"$work/$tag-$language-kb"
    done
  done
  read -r ms kb < <(startup "$build" startup_bare)
  echo "$ms" >>"$work/bare-ms"; echo "$kb" >>"$work/bare-kb"
  for language in ja en; do
    read -r ms kb < <(startup "$build" startup_captions $language)
    echo "$ms" >>"$work/captions-$language-ms"; echo "$kb" >>"$work/captions-$language-kb"
  done
done
read -r bmin bmed bmax < <(stats <"$work/bare-ms")
read -r _ bk _ < <(stats <"$work/bare-kb")
printf '%-52s %8s ms   (min %s, max %s; median of %d, alternating)\n' "bare window 814 x 663, first paint" "$bmed" "$bmin" "$bmax" "$runs"
printf '%-52s %8s kB\n' "bare window, peak resident memory" "$bk"
# The bare window that also draws the game's nine first-frame captions in
# their faces and styles (startup_captions.cpp): what the text alone costs.
for language in ja en; do
  read -r cmin cmed cmax < <(stats <"$work/captions-$language-ms")
  read -r _ ck _ < <(stats <"$work/captions-$language-kb")
  echo "$cmed" >"$work/captions-$language-median"
  name=$([ $language = ja ] && echo Japanese || echo English)
  printf '%-52s %8s ms   (min %s, max %s)\n' "bare window with the game's captions, $name" "$cmed" "$cmin" "$cmax"
  printf '%-52s %8.3f x, %+.2f MB over the bare window\n' "  ratio to the bare window" "$(echo "$cmed / $bmed" | bc -l)" "$(echo "($ck - $bk) / 1024" | bc -l)"
done
for side in "${sides[@]}"; do
  tag=$([ "$side" = "$build" ] && echo this || echo baseline)
  [ -n "$baseline" ] && echo "$tag build:"
  for language in ja en; do
    read -r gmin gmed gmax < <(stats <"$work/$tag-$language-ms")
    read -r _ gk _ < <(stats <"$work/$tag-$language-kb")
    name=$([ $language = ja ] && echo Japanese || echo English)
    printf '%-52s %8s ms   (min %s, max %s)\n' "start to first paint, $name" "$gmed" "$gmin" "$gmax"
    printf '%-52s %8.3f      <= 1.03\n' "  ratio to the bare window" "$(echo "$gmed / $bmed" | bc -l)"
    printf '%-52s %8.3f\n' "  ratio to the bare window with its captions" "$(echo "$gmed / $(cat "$work/captions-$language-median")" | bc -l)"
    printf '%-52s %8.2f MB   <= +2 MB (%s kB)\n' "  peak memory minus the bare window's" "$(echo "($gk - $bk) / 1024" | bc -l)" "$gk"
  done
done
echo
"$build/bench/idle_cadence" "$idle" 2>/dev/null
QT_SCALE_FACTOR=2 "$build/bench/idle_cadence" "$idle" --slogan-only 2>/dev/null
echo
# The window alone, muted, at the design's size and fullscreen at two
# sizes; the game in Japanese. With a baseline, the two builds in turn.
windowManager "$uhd"
windowManager "$hd"
for side in "${sides[@]}"; do
  [ -n "$baseline" ] && echo "$([ "$side" = "$build" ] && echo this || echo baseline) build:"
  LANGUAGE=ja "$side/bench/window_costs" "$idle" 2>/dev/null
  LANGUAGE=ja DISPLAY=$hd "$side/bench/window_costs" "$idle" fullscreen 2>/dev/null
  LANGUAGE=ja "$side/bench/window_costs" "$idle" fullscreen 2>/dev/null
done
echo
"$build/bench/sound_send" 2>/dev/null
echo
"$build/bench/tune_render" 35 2>/dev/null
echo
# The fault runs print the longest handler of each game.
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$build/tests/faults" 2>/dev/null |
  awk '/longest handler/ {v = $(NF - 1) + 0; if (v > worst) worst = v}
       END {printf "%-52s %8.2f ms   < 50 ms  (worst of the fault runs)\n", "longest handler, fault runs", worst}'
