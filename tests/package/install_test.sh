#!/bin/sh
# Installs to a fresh prefix whose name holds a space, validates the desktop
# entry and the AppStream data, reads the manual page, then starts the
# installed game from another folder through its launcher and checks that it
# runs in the folder that holds its sounds and read-me, and plays a cue.
# Needs Xvfb, xdotool, gio and man.
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The player's remembered choices (sound off, a size) are kept out: a
# configuration folder of its own.
export XDG_CONFIG_HOME="$work/config"
prefix="$work/my prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

desktop="$prefix/share/applications/vorlane.desktop"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml >/dev/null
test -f "$prefix/share/icons/hicolor/32x32/apps/vorlane.png"
test -f "$prefix/share/icons/hicolor/scalable/apps/vorlane.svg"
# The manual page, naming the folders installed to, read without a warning.
manual="$prefix/share/man/man6/vorlane.6"
grep -qF "$prefix/" "$manual" || { echo "the manual page does not name the folders installed to"; exit 1; }
LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$manual" 2>&1 >/dev/null | { ! grep .; } || { echo "man --warnings reported the above"; exit 1; }

# The desktop entry starts the launcher, which changes to the program folder
# itself: a menu that ignores Path= starts the game where it finds its sounds.
launcher="$prefix/bin/vorlane"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
test "$exec_line" = "\"$launcher\"" || { echo "the desktop entry does not start $launcher: $exec_line"; exit 1; }
program=$(find "$prefix" -path '*/vorlane/vorlane' -type f)
folder=$(sed -n 's/^cd "\([^"]*\)" && exec .*/\1/p' "$launcher")
test "$folder/vorlane" = "$program" || { echo "the launcher does not start the game in the folder of $program: $folder"; exit 1; }
# The sounds, every language's read-me and the program.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for f in atari.mp3 hazure.mp3 b.mp3 endb.mid $(cd "$source/assets/readme" && ls) vorlane; do
  test -f "$folder/$f" || { echo "missing in the program folder: $f"; exit 1; }
done

# Started from another folder, through the launcher and as the menu would
# start its desktop entry, it shows its window in the folder that holds its
# sounds and plays a cue with the sound module of its own folder.
sh "$(dirname "$0")/play_installed.sh" "$launcher" "$folder"
sh "$(dirname "$0")/play_installed.sh" "$desktop" "$folder"
