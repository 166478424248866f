#!/bin/sh
# Installs what tests/package_test.sh needs beside the game's build
# dependencies: the packaging tools, lintian, autopkgtest, and what the
# package's tests run under (Xvfb, xdotool, gio, weston with XWayland,
# xwininfo and xprop, python3 for its screenshots).
# Skips what is installed already; runs as root.
set -eu
missing=""
for p in debhelper dpkg-dev lintian autopkgtest xdotool xvfb libglib2.0-bin weston xwayland x11-utils python3; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >/dev/null
