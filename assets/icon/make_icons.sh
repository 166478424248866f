#!/bin/sh
# Regenerates the PNG icons of Vorlane from the SVG drawings in this folder:
#   hicolor/<N>x<N>/apps/vorlane.png   for N = 16 22 24 32 48 64 128 256
#   hicolor/scalable/apps/vorlane.svg  (a copy of disc.svg)
#
# disc.svg is the master (32x32 pixel art); it is used for 32, 64, 128 and
# 256 px, whole multiples of 32, so every pixel stays sharp. The sizes that
# are not (16, 22, 24, 48) have their own pixel-hinted drawing disc-<N>.svg,
# rendered 1:1. All are written by make_disc_svg.py (the design source);
# run that first only if you changed the design.
#
# Needs rsvg-convert (Debian package librsvg2-bin), which keeps the
# transparency around the disc and in its centre hole.
# Usage: sh assets/icon/make_icons.sh   (from any folder)
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

if ! command -v rsvg-convert >/dev/null 2>&1; then
    echo "make_icons.sh: rsvg-convert not found; install it with: apt-get install librsvg2-bin" >&2
    exit 1
fi

for n in 16 22 24 32 48 64 128 256; do
    src=disc.svg
    if [ -f "disc-$n.svg" ]; then
        src="disc-$n.svg"
    fi
    out="hicolor/${n}x${n}/apps/vorlane.png"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --format=png --width="$n" --height="$n" --keep-aspect-ratio \
        --output="$out.tmp" "$src"
    mv "$out.tmp" "$out"
    echo "$out  <-  $src"
done

mkdir -p hicolor/scalable/apps
cp disc.svg hicolor/scalable/apps/vorlane.svg
echo "hicolor/scalable/apps/vorlane.svg  <-  disc.svg"

# Windows' icon, from the PNGs above.
python3 make_ico.py
