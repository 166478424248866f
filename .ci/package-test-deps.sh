#!/bin/sh
# Installs what tests/package/package_test.sh needs: the package's build
# dependencies (with build-essential, as apt-get build-dep brings them), the
# packaging tools, lintian, autopkgtest, appstream and man-db for the
# AppStream data and the manual page, and what the package's tests run
# under (Xvfb, xdotool, gio, weston with XWayland, xwininfo and xprop,
# python3 for its screenshots).
# Skips what is installed already; runs as root, from anywhere.
set -eu
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive
updated=no
update() { [ "$updated" = yes ] || apt-get update -qq; updated=yes; }
missing=""
for p in debhelper dpkg-dev lintian autopkgtest appstream man-db xdotool xvfb libglib2.0-bin weston xwayland x11-utils python3; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  update
  apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi
if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
  echo "Installing the package's build dependencies (apt-get build-dep ./)"
  update
  apt-get build-dep -y -qq --no-install-recommends ./ >/dev/null
  dpkg-checkbuilddeps
fi
