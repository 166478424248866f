#!/bin/sh
# Puts Qt 6.8.2 for 64-bit Windows (MinGW-w64) into a cache outside the tree
# and prints its folder. From the shared archive where there is one
# (qt-6.8.2-mingw-w64-x86_64.tar.xz with its SHA256SUMS, in the folder that
# VORLANE_WINDOWS_QT names, else ../shared/windows beside the project),
# checked against its sum; else built here from Debian 13's own source of
# qt6-base and qt6-svg (apt-get source, which needs a deb-src line for
# trixie), with the switches the archive was made with. A second run finds
# the cache and takes no time.
#
# VORLANE_WINDOWS_CACHE  the cache (default: ~/.cache/vorlane-windows)
# VORLANE_WINDOWS_QT     a folder holding the archive and its SHA256SUMS
# VORLANE_JOBS           jobs for a build from source (default: all cores)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
version=6.8.2
name=qt-$version-mingw-w64-x86_64
cache=${VORLANE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vorlane-windows}
prefix=$cache/$name
toolchain=$here/cmake/mingw-w64-x86_64.cmake
host="-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
mkdir -p "$cache"
rm -rf "$prefix"

shared=${VORLANE_WINDOWS_QT:-$here/../shared/windows}
if [ -f "$shared/$name.tar.xz" ] && [ -f "$shared/SHA256SUMS" ]; then
  echo "windows-qt: checking $name.tar.xz against SHA256SUMS" >&2
  (cd "$shared" && grep " \*\?$name.tar.xz\$" SHA256SUMS | sha256sum -c --strict --quiet -) >&2 || {
    echo "windows-qt: $shared/$name.tar.xz does not match its SHA256SUMS" >&2
    exit 1
  }
  tmp=$(mktemp -d "$cache/unpack.XXXXXX")
  tar -xJf "$shared/$name.tar.xz" -C "$tmp"
  # The archive holds one folder, the installation.
  top=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d)
  [ "$(printf '%s\n' "$top" | wc -l)" -eq 1 ] && [ -x "$top/bin/qt-cmake" ] || {
    echo "windows-qt: $name.tar.xz does not hold one Qt installation" >&2
    exit 1
  }
  mv "$top" "$prefix"
  rmdir "$tmp"
else
  echo "windows-qt: no shared archive in $shared; building Qt $version from Debian's source" >&2
  jobs=${VORLANE_JOBS:-$(nproc)}
  src=$(mktemp -d "$cache/source.XXXXXX")
  (cd "$src" && apt-get source --download-only qt6-base qt6-svg) >&2
  for package in qtbase qtsvg; do
    archive=$(ls "$src"/qt6-"${package#qt}"_"$version"*.orig.tar.xz 2>/dev/null | head -n 1)
    [ -n "$archive" ] || archive=$(ls "$src"/*"$package"*.orig.tar.xz | head -n 1)
    mkdir -p "$src/$package"
    tar -xJf "$archive" -C "$src/$package" --strip-components=1
  done
  cmake -S "$src/qtbase" -B "$src/build-qtbase" -G Ninja $host \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF \
    -DQT_BUILD_TESTS=OFF -DQT_GENERATE_SBOM=OFF -DFEATURE_tabletevent=OFF -DFEATURE_sql=OFF \
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_testlib=ON -DFEATURE_xml=ON >&2
  cmake --build "$src/build-qtbase" -j "$jobs" >&2
  cmake --install "$src/build-qtbase" >&2
  "$prefix/bin/qt-cmake" -S "$src/qtsvg" -B "$src/build-qtsvg" -G Ninja $host \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release >&2
  cmake --build "$src/build-qtsvg" -j "$jobs" >&2
  cmake --install "$src/build-qtsvg" >&2
  find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} + >&2
  rm -rf "$src"
fi
touch "$prefix/.complete"
echo "$prefix"
