#!/bin/sh
# Installs to a fresh prefix whose name holds a space, validates the desktop
# entry and the AppStream data, then starts the installed game from another
# folder through its launcher and checks that it runs in the folder that
# holds its sounds and read-me.
set -eu
build=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
pid=
prefix="$work/my prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/vorlane.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null
test -f "$prefix/share/icons/hicolor/32x32/apps/vorlane.png"
test -f "$prefix/share/icons/hicolor/scalable/apps/vorlane.svg"

folder=$(sed -n 's/^Path=//p' "$desktop")
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
test "$exec_line" = "\"$folder/vorlane\""
for f in atari.mp3 hazure.mp3 b.mp3 endb.mid "お読みくださいvorlane.txt" vorlane; do
  test -f "$folder/$f" || { echo "missing in the program folder: $f"; exit 1; }
done

cd "$work"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$prefix/bin/vorlane" &
pid=$!
sleep 2
kill -0 "$pid"   # still running
cwd=$(readlink "/proc/$pid/cwd")
test "$cwd" = "$folder" || { echo "runs in $cwd, not in $folder"; exit 1; }
echo "installed game runs in its own folder: ok"
