#!/bin/sh
# Builds the Windows build's tests (after scripts/windows-build.sh, in the
# same folder) and runs them under Wine: the game's, the rules', the
# window's and the Windows layers' tests on Qt's offscreen platform, and the
# session test that installs the installer silently, plays the installed
# game under Xvfb and uninstalls it. On Debian 13, as windows-build.sh;
# installs Wine and what the session test uses where they are missing.
#
# VORLANE_WINDOWS_BUILD  the build folder (default: build-windows)
# VORLANE_JOBS           parallel jobs (default: all cores)
# Arguments are added to ctest's, e.g. -L session or -LE session.
set -eu
cd "$(dirname "$0")/.."
build=${VORLANE_WINDOWS_BUILD:-build-windows}
jobs=${VORLANE_JOBS:-$(nproc)}
[ -f "$build/CMakeCache.txt" ] || { echo "windows-test: run scripts/windows-build.sh first" >&2; exit 1; }

packages="wine wine64 xvfb xauth xdotool python3 python3-gi gir1.2-gtk-3.0 locales"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  echo "Installing:$missing"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

cmake --build "$build" -j "$jobs"
cmake --build "$build" --target installer
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"
