#!/bin/sh
# The home page and the address for reporting faults are build settings:
# configures a build with other addresses, builds only the links test, and
# checks that the link hands the home page to the opener, that the AppStream
# data and the read-me name both, and that the AppStream data looks for the
# screenshots beside the home page; then that an address the files could not
# hold stops the configuration.
# Usage: home_page_setting.sh SOURCE_DIR BUILD_DIR
set -eu
source=$1
build=$2
address='https://other.example.net/vorlane/?from=build&lang=ja'
faults='https://faults.example.net/vorlane?new=1&lang=ja'
cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release "-DVORLANE_HOME_PAGE=$address" \
  "-DVORLANE_BUG_REPORTS=$faults" >/dev/null
cmake --build "$build" -j2 --target links >/dev/null

QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy VORLANE_EXPECT_HOME_PAGE="$address" \
  "$build/tests/links" theHomePageLinkHandsTheConfiguredAddressToTheOpener

metainfo="$build/org.example.vorlane.metainfo.xml"
grep -qF '<url type="homepage">https://other.example.net/vorlane/?from=build&amp;lang=ja</url>' "$metainfo" \
  || { echo "the AppStream data does not name $address"; exit 1; }
grep -qF '<url type="bugtracker">https://faults.example.net/vorlane?new=1&amp;lang=ja</url>' "$metainfo" \
  || { echo "the AppStream data does not name $faults"; exit 1; }
images=$(sed -n 's|.*<image [^>]*>\([^<]*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || { echo "the AppStream data names no screenshot"; exit 1; }
for image in $images; do
  case $image in
    https://other.example.net/vorlane/screenshots/*.png) ;;
    *) echo "a screenshot is not beside the home page: $image"; exit 1 ;;
  esac
done
appstreamcli validate --no-net "$metainfo" >/dev/null
# Every language's read-me, as the build put it beside the program.
readmes=$(for readme in "$source"/assets/readme/*.txt; do echo "$build/${readme##*/}"; done)
for readme in $readmes; do
  grep -qF "$address" "$readme" || { echo "the read-me $readme does not name $address"; exit 1; }
  grep -qF "$faults" "$readme" || { echo "the read-me $readme does not name $faults"; exit 1; }
done
if grep -qF 'vorlane.example.org' "$metainfo" $readmes; then
  echo "a default address is still named"; exit 1
fi
for setting in VORLANE_HOME_PAGE VORLANE_BUG_REPORTS; do
  # The other setting as good as before, the later -D of the same name wins.
  if cmake -S "$source" -B "$build" "-DVORLANE_HOME_PAGE=$address" "-DVORLANE_BUG_REPORTS=$faults" \
    "-D$setting=https://example.net/a b" >"$build/bad.log" 2>&1; then
    echo "$setting with a space was taken"; exit 1
  fi
  grep -qF "$setting must be an http(s) address" "$build/bad.log" || { cat "$build/bad.log"; exit 1; }
done
echo "home page and address for faults set at build time: ok"
