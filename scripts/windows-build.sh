#!/bin/sh
# Builds Vorlane for 64-bit Windows on Debian 13 (trixie) and leaves its
# installer, vorlane-VERSION-setup.exe, in the project folder. Installs what
# it needs with apt-get where it is missing (as root, or with sudo), takes
# Qt from scripts/windows-qt.sh (the shared archive, else built from
# Debian's source; cached outside the tree), cross-builds the game in
# build-windows/ and makes the installer with NSIS.
#
# VORLANE_WINDOWS_BUILD  the build folder (default: build-windows)
# VORLANE_JOBS           parallel jobs (default: all cores)
set -eu
cd "$(dirname "$0")/.."
build=${VORLANE_WINDOWS_BUILD:-build-windows}
jobs=${VORLANE_JOBS:-$(nproc)}

. /etc/os-release
if [ "${VERSION_CODENAME:-}" != trixie ]; then
  echo "windows-build: needs Debian 13 (trixie), for its MinGW-w64 and its Qt 6.8.2 as host tools;" >&2
  echo "on Debian 12, run it in a Debian 13 chroot (see the README)" >&2
  exit 1
fi

packages="cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools nsis xz-utils
fonts-ipafont-gothic fonts-rocknroll python3 python3-fonttools"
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

qt=$(sh scripts/windows-qt.sh)
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" ${VORLANE_WINDOWS_CMAKE_ARGS:-}
cmake --build "$build" -j "$jobs" --target installer
cp "$build"/vorlane-*-setup.exe .
ls -l vorlane-*-setup.exe
