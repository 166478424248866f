#!/bin/sh
# The home page is a build setting: configures a build with another address,
# builds only the links test, and checks that the link hands that address to
# the opener and that the AppStream data and the read-me name it.
# Usage: home_page_setting.sh SOURCE_DIR BUILD_DIR
set -eu
source=$1
build=$2
address='https://other.example.net/vorlane/?from=build&lang=ja'
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release "-DVORLANE_HOME_PAGE=$address" >/dev/null
cmake --build "$build" -j2 --target links >/dev/null

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy VORLANE_EXPECT_HOME_PAGE="$address" \
  "$build/tests/links" theHomePageLinkHandsTheConfiguredAddressToTheOpener

metainfo="$build/org.example.vorlane.metainfo.xml"
grep -qF '<url type="homepage">https://other.example.net/vorlane/?from=build&amp;lang=ja</url>' "$metainfo" \
  || { echo "the AppStream data does not name $address"; exit 1; }
appstreamcli validate --no-net "$metainfo" >/dev/null
readme="$build/お読みくださいvorlane.txt"
grep -qF "$address" "$readme" || { echo "the read-me does not name $address"; exit 1; }
if grep -qF 'vorlane.example.org' "$metainfo" "$readme"; then
  echo "the default address is still named"; exit 1
fi
echo "home page set at build time: ok"
