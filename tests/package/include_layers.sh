#!/bin/sh
# Includes run one way, downwards: the small interfaces the game is handed
# (services/) include nothing of ours; the game (play/), the sound player,
# the player's settings (settings/) and the desktop's real services
# (desktop/) stand on them; the game's finale (finale/) and links (links/)
# on the game; the window, a view of the game, on all of these; keyboard
# play and assistive technology (access/) present what the window and the
# game show; app/ puts the real implementations together at the top. A file may include
# its own folder and any folder of a lower rank, never one of its rank or
# above.
# Calls are held by the linker: each layer is a library that links only to
# the layers below it (see vorlane_links_down in the top CMakeLists.txt).
set -eu
root=$1
rank() {
  case $1 in
    services|assets) echo 0 ;;
    play|sound|settings|desktop) echo 1 ;;
    finale|links) echo 2 ;;
    window) echo 3 ;;
    access) echo 4 ;;
    app) echo 5 ;;
    *) echo "" ;;
  esac
}
faults=0
for folder in services settings desktop window sound play finale links access app; do
  for file in "$root/$folder"/*.h "$root/$folder"/*.cpp; do
    [ -f "$file" ] || continue
    for included in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file"); do
      case $included in
        ../*/*) target=$(echo "$included" | cut -d/ -f2) ;;
        */*) target=$(echo "$included" | cut -d/ -f1) ;;
        *) target=$folder ;;
      esac
      [ "$target" = "$folder" ] && continue
      r=$(rank "$target")
      if [ "$folder" = services ] || [ -z "$r" ] || [ "$r" -ge "$(rank "$folder")" ]; then
        echo "${file#"$root"/} includes $included: runs upwards or sideways"
        faults=$((faults + 1))
      fi
    done
  done
done
[ "$faults" -eq 0 ] && echo "includes run one way: ok"
exit "$faults"
