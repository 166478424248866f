#!/bin/sh
# The installer under Wine, in a Wine prefix and an Xvfb of its own: a
# silent install (the files, the Start menu shortcut, the uninstall entry),
# the installed game started from its folder, its fresh window against the
# Linux build's picture of it (the same pixels but where text is written), what a
# screen reader finds in it through UI Automation, "Lebel 1" played by
# clicks and again by keys, the read-me link opening the read-me
# in Wine's notepad, the game closed (status 0), and a silent uninstall that
# removes all it installed and leaves the player's settings.
# Usage: play_installed.sh BUILD_DIR SOURCE_DIR UIA_TREE_EXE
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
uia_tree=$3
setup=$(ls "$build"/vorlane-*-setup.exe)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
fail() { echo "play_installed: $*"; exit 1; }
say() { echo "play_installed: $*"; }

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The game in Japanese, as a Japanese Windows speaks.
. "$source/tests/support/japanese_locale.sh"
japanese_locale "$work/locale"
unset WAYLAND_DISPLAY
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
cleanup() {
  set +e
  wineserver -k 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
i=0
while [ ! -s "$work/display" ]; do i=$((i + 1)); [ $i -lt 300 ] || fail "no Xvfb"; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
wineboot -i >/dev/null 2>&1
# Wine's fresh prefix has notepad's file type but does not give it to .txt,
# as every Windows does.
wine reg add 'HKCR\.txt' /ve /d txtfile /f >/dev/null 2>&1
windows_path() { winepath -u "$1" 2>/dev/null; }

say "silent install"
wine "$setup" /S
wineserver -w
local_appdata=$(windows_path "$(wine cmd /c echo %LOCALAPPDATA% | tr -d '\r')")
app_data=$(windows_path "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
programs=$(windows_path "$(wine cmd /c echo %APPDATA%\\Microsoft\\Windows\\Start Menu\\Programs | tr -d '\r')")
folder="$local_appdata/Programs/Vorlane"
for file in vorlane.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll platforms/qwindows.dll atari.mp3 endb.mid \
            "お読みくださいvorlane.txt" fonts/vorlane-gothic.ttf fonts/vorlane-gothic.txt fonts/RocknRollOne-Regular.ttf licences/GPL-3.0.txt; do
  [ -f "$folder/$file" ] || fail "not installed: $file"
done
[ -f "$programs/Vorlane.lnk" ] || fail "no Start menu shortcut"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Vorlane'
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayVersion Publisher DisplayIcon UninstallString QuietUninstallString EstimatedSize URLInfoAbout; do
  printf '%s\n' "$entry" | grep -q "^ *$value " || fail "the uninstall entry has no $value"
done
printf '%s\n' "$entry" | grep -q 'QuietUninstallString.*uninstall.exe" /S' || fail "no silent uninstall"
say "installed: $(du -sk "$folder" | cut -f1) KB in $(find "$folder" -type f | wc -l) files"

say "installed again over it"
# The install before is uninstalled first, by its own uninstaller: a file
# of the program's that went missing comes back, and nothing is doubled.
files=$(cd "$folder" && find . -type f | sort)
rm "$folder/Qt6Svg.dll"
wine "$setup" /S
wineserver -w
[ "$(cd "$folder" && find . -type f | sort)" = "$files" ] || fail "installing over the install left other files"
[ "$(wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null | grep -c 'Uninstall\\Vorlane')" = 1 ] \
  || fail "not one uninstall entry"

say "the command line, answered into the output the program is handed"
version=$(sed -n 's/^project(vorlane VERSION \([^ ]*\).*/\1/p' "$source/CMakeLists.txt")
[ "$(wine "$folder/vorlane.exe" --version | tr -d '\r')" = "vorlane $version" ] || fail "--version"
wine "$folder/vorlane.exe" --help | grep -q "Windows' display language" || fail "--help"
status=0
wine "$folder/vorlane.exe" --no-such-option 2>/dev/null || status=$?
[ "$status" = 1 ] || fail "an unknown option ended with $status, not 1"

say "the installed game, started in its folder"
(cd "$folder" && exec wine vorlane.exe) &
game=$!
window=""
i=0
while [ -z "$window" ]; do
  i=$((i + 1)); [ $i -lt 600 ] || fail "no window"
  window=$(xdotool search --onlyvisible --name '^vorlane$' 2>/dev/null | head -n 1 || true)
  sleep 0.1
done
geometry=$(xdotool getwindowgeometry --shell "$window")
x=$(printf '%s\n' "$geometry" | sed -n 's/^X=//p'); y=$(printf '%s\n' "$geometry" | sed -n 's/^Y=//p')
width=$(printf '%s\n' "$geometry" | sed -n 's/^WIDTH=//p'); height=$(printf '%s\n' "$geometry" | sed -n 's/^HEIGHT=//p')
[ "$width" = 814 ] && [ "$height" = 663 ] || fail "the window is ${width}x${height}, not 814x663"
screen() { python3 "$here/screen.py" "$@"; }
# Its first paint: the title's green in place.
i=0
until screen grab "$x" "$y" 814 663 "$work/fresh.png" && screen compare "$work/fresh.png" \
        "$source/assets/screenshots/ja/start.png" >"$work/compare.txt"; do
  i=$((i + 1)); [ $i -lt 50 ] || { cat "$work/compare.txt"; fail "the fresh window differs from the Linux build's"; }
  sleep 0.2
done
cat "$work/compare.txt"
[ -z "${VORLANE_WINE_SHOTS:-}" ] || cp "$work/fresh.png" "$VORLANE_WINE_SHOTS/fresh.png"
click() { xdotool mousemove "$((x + $1))" "$((y + $2))" click 1; }

say "what a screen reader finds, through UI Automation"
# Control types: 50000 button, 50005 hyperlink, 50006 image, 50020 text.
cat >"$work/tree.want" <<'TREE'
50005 およみください
50020 Vorlane
50005 ホームページ
50005 リトライ
50006 1ぎょう1れつ ふせてある
50006 1ぎょう2れつ ふせてある
50006 1ぎょう3れつ ふせてある
50006 1ぎょう4れつ ふせてある
50006 2ぎょう1れつ ふせてある
50006 2ぎょう2れつ ふせてある
50006 2ぎょう3れつ ふせてある
50006 2ぎょう4れつ ふせてある
50006 3ぎょう1れつ ふせてある
50006 3ぎょう2れつ ふせてある
50006 3ぎょう3れつ ふせてある
50006 3ぎょう4れつ ふせてある
50000 Lebel Sp つかえません
50000 Lebel 4 つかえません
50000 Lebel 3 つかえません
50000 Lebel 2 つかえません
50000 Lebel 1
TREE
wine "$uia_tree" | tr -d '\r' >"$work/tree.got" || fail "no UI Automation tree"
diff "$work/tree.want" "$work/tree.got" || fail "UI Automation finds another tree"

say "Lebel 1 by clicks"
click 712 330
screen wait-prompt "$x" "$y" 60 "$work/prompt" || fail "no question after clicking Lebel 1"
[ -z "${VORLANE_WINE_SHOTS:-}" ] || screen grab "$x" "$y" 814 663 "$VORLANE_WINE_SHOTS/question.png"
click 192 451
screen wait-change "$x" "$y" 20 "$work/prompt" || fail "no verdict after clicking a candidate"
[ -z "${VORLANE_WINE_SHOTS:-}" ] || screen grab "$x" "$y" 814 663 "$VORLANE_WINE_SHOTS/verdict.png"

say "Retry, then Lebel 1 by keys"
click 690 58
i=0
until screen grab "$x" "$y" 814 663 "$work/again.png" && screen compare "$work/again.png" \
        "$source/assets/screenshots/ja/start.png" >/dev/null; do
  i=$((i + 1)); [ $i -lt 100 ] || fail "Retry did not bring a fresh window"
  sleep 0.2
done
window=$(xdotool search --onlyvisible --name '^vorlane$' | head -n 1)
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# Sound off (Ctrl+M): the settings file is written, with sound off. (Off
# and on again would write nothing: the file would hold what it held.)
xdotool key --window "$window" ctrl+m
xdotool key --window "$window" Return
screen wait-prompt "$x" "$y" 60 "$work/prompt" || fail "no question after Enter on Lebel 1"
# The candidates, as buttons named by their pictures.
wine "$uia_tree" | tr -d '\r' | grep -q '^50000 しろくま$' || fail "UI Automation finds no candidate named しろくま"
xdotool key --window "$window" Return
screen wait-change "$x" "$y" 20 "$work/prompt" || fail "no verdict after Enter on a candidate"

say "the read-me link"
click 124 26
i=0
until xdotool search --onlyvisible --name 'vorlane\.txt' >/dev/null 2>&1; do
  i=$((i + 1)); [ $i -lt 300 ] || fail "the read-me did not open"
  sleep 0.1
done
say "opened: $(xdotool search --onlyvisible --name 'vorlane\.txt' getwindowname | head -n 1)"

say "closing the game"
wine taskkill /im notepad.exe >/dev/null 2>&1 || true
wine taskkill /im vorlane.exe >/dev/null 2>&1
status=0
wait "$game" || status=$?
[ "$status" = 0 ] || fail "the game ended with status $status"
[ -f "$app_data/Vorlane/vorlane.ini" ] || fail "no settings in %APPDATA%\\Vorlane"
tr -d '\r' <"$app_data/Vorlane/vorlane.ini" | grep -qx 'on=false' || fail "the settings do not hold sound off"

say "silent uninstall"
wine "$folder/uninstall.exe" /S
wineserver -w
i=0
while [ -e "$folder" ]; do
  i=$((i + 1)); [ $i -lt 100 ] || { find "$folder"; fail "left after uninstalling"; }
  sleep 0.1
done
[ ! -e "$programs/Vorlane.lnk" ] || fail "the shortcut is left"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is left"
[ -f "$app_data/Vorlane/vorlane.ini" ] || fail "the player's settings went with the game"
say "all removed, the settings kept"
