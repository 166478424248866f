#!/bin/sh
# Installs the packages the game needs to build, run and test on Debian 12
# (bookworm) or Debian 13 (trixie), skipping those already present. Every
# name is a real package on both releases (none virtual or renamed), so
# dpkg's status tells whether it is there.
set -eu
packages="cmake g++ make pkg-config
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev qt6-tools-dev qt6-l10n-tools
libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
fonts-ipafont-gothic fonts-rocknroll python3-fonttools
python3 dbus at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
orca speech-dispatcher openbox espeak-ng
xdg-utils desktop-file-utils appstream man-db xvfb xauth xdotool libglib2.0-bin x11-utils bc locales"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
# The screen reader tests run Orca in the player's locale, Japanese or
# English, as a player's desktop has it: generated here, as Debian does,
# through /etc/locale.gen, where they are not yet.
locales=""
for l in ja_JP en_US; do
  locale -a 2>/dev/null | grep -qx "$l.utf8" || locales="$locales $l"
done
if [ -n "$locales" ]; then
  echo "Generating the locales:$locales (UTF-8)"
  for l in $locales; do
    grep -q "^$l.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null ||
      echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen >/dev/null
fi
