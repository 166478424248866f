# Sourced by the benchmarks that run the game under an X server of their
# own: a work folder with the game's own configuration folder, the
# processes to end on exit (pids), and Xvfb on a display it picks itself
# (DISPLAY).
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
read -r number <"$work/display"
export DISPLAY=:$number
