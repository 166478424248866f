#!/bin/sh
# The Debian package: builds it from a copy of the source tree, runs lintian
# on it (nothing reported, informational tags included, but for the
# overrides), checks that what a lean system can do without is only
# recommended, installs it with apt, checks the installed files, then runs
# its autopkgtest (debian/tests) against it from a clean copy of the source,
# with the build tree's sound module renamed away; last, purges it and
# checks that nothing is left behind.
# Runs as root on Debian 12 or 13, with the package's build dependencies,
# lintian, autopkgtest, Xvfb, xdotool, gio, weston, xwayland, x11-utils and
# python3 installed (.ci/package-test-deps.sh installs them).
# Without autopkgtest, the same test scripts are run directly.
# The source is a git checkout (its tracked and untracked files are copied,
# not what git ignores) or a plain tree (all but its build* folders).
# Usage: package_test.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
work=$(mktemp -d)
installed=no
additions_removed=no
# Package names without the architecture, one a line, sorted.
names() { sed 's/:[a-z0-9]*$//' | sort -u; }
# The packages installed now.
installed_packages() {
  dpkg-query -W -f='${Status}\t${binary:Package}\n' | awk -F '\t' '$1 == "install ok installed" { print $2 }' | names
}
installed_packages >"$work/packages-before"
# Purges what apt installed during the run for the package and its tests:
# the packages that were not installed at the start and that apt marked as
# installed automatically (the package's dependencies and recommendations,
# the tests' dependencies that autopkgtest installs), even where an
# installed package recommends them. What was installed before the run
# stays (what this script needs, see above), and so does a package someone
# installed by hand meanwhile: a purge that would remove any package but
# those is not done.
remove_additions() {
  additions_removed=yes
  installed_packages | comm -13 "$work/packages-before" - >"$work/additions"
  apt-mark showauto | names | comm -12 "$work/additions" - >"$work/to-purge"
  [ -s "$work/to-purge" ] || return 0
  # shellcheck disable=SC2046
  apt-get -s purge $(cat "$work/to-purge") 2>/dev/null | sed -n 's/^Purg \([^ ]*\).*/\1/p' | names >"$work/would-purge"
  if comm -23 "$work/would-purge" "$work/to-purge" | grep -q .; then
    echo "not purged: $(tr '\n' ' ' <"$work/to-purge"), as the purge would remove $(comm -23 "$work/would-purge" "$work/to-purge" | tr '\n' ' ')too"
    return 1
  fi
  echo "purging what apt installed for the package and its tests: $(tr '\n' ' ' <"$work/to-purge")"
  # shellcheck disable=SC2046
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $(cat "$work/to-purge") >"$work/purge-additions.log" 2>&1 ||
    { cat "$work/purge-additions.log"; return 1; }
}
cleanup() {
  # A failed run leaves the machine as it found it too.
  if [ "$installed" = yes ]; then
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq vorlane >/dev/null 2>&1 || true
  fi
  [ "$additions_removed" = yes ] || remove_additions || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package_test: $*"; exit 1; }
# dpkg's state of a package, "install ok installed" when it is installed;
# empty when dpkg does not know it.
package_status() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true; }

if [ "$(package_status vorlane)" = "install ok installed" ]; then
  fail "vorlane is already installed here; purge it first"
fi

# The package is built from a copy: dpkg-buildpackage writes into the tree
# and into its parent folder.
tree="$work/vorlane"
mkdir "$tree"
if command -v git >/dev/null && [ "$(git -C "$source" rev-parse --is-inside-work-tree 2>/dev/null)" = true ]; then
  (cd "$source" && git ls-files -z --cached --others --exclude-standard -- . ':(exclude)build*' |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh | tar --null -T - -cf -) >"$work/source.tar"
else
  (cd "$source" && tar --exclude='./build*' --exclude=./.git -cf - .) >"$work/source.tar"
fi
tar -x -C "$tree" -f "$work/source.tar"
echo "+ dpkg-buildpackage -us -uc -b"
(cd "$tree" && DEB_BUILD_OPTIONS=parallel=2 \
  dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) || { tail -n 40 "$work/build.log"; fail "the package did not build"; }
deb=$(ls "$work"/vorlane_*_*.deb)
echo "built $(basename "$deb")"

# The sound module is compiled with dpkg-buildflags' fortification, as the
# program is (the lintian override for its hardening-no-fortify-functions
# relies on it).
grep -F 'vorlane_mixer.dir/' "$work/build.log" | grep -F -- ' -c ' >"$work/module-compiles"
[ -s "$work/module-compiles" ] || fail "no compile line of the sound module in the build log"
if grep -v -e '-D_FORTIFY_SOURCE=[23]' "$work/module-compiles" | grep -q .; then
  fail "the sound module is compiled without -D_FORTIFY_SOURCE"
fi
echo "the sound module is compiled with _FORTIFY_SOURCE: ok"

echo "+ lintian --display-info"
status=0
lintian --fail-on error,warning --display-info --info --show-overrides "$work"/vorlane_*.changes >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian failed (exit status $status)"
# Informational tags count too. (lintian's own --fail-on info is not used: on
# the .changes it fails on a tag it does not show, for the debug symbols
# package that debhelper makes, which it cannot check alone.)
if grep -q '^[EWI]: ' "$work/lintian.log"; then fail "lintian reported the tags above"; fi
echo "lintian: no errors, no warnings, no informational tags"

# What a lean system can do without is recommended, not required: the
# opener, a General MIDI soundfont (any of Debian's, through its virtual
# packages) and the Wayland platform plugin.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
for p in xdg-utils timgm6mb-soundfont sf2-soundfont-gm sf3-soundfont-gm qt6-wayland; do
  case ", $depends," in *" $p"[\ ,\|]*) fail "$p is in Depends: $depends" ;; esac
  case ", $recommends," in *" $p"[\ ,\|]*) ;; *) fail "$p is not in Recommends: $recommends" ;; esac
done
echo "Depends: $depends"
echo "Recommends: $recommends"

echo "+ apt-get install --install-recommends $(basename "$deb")"
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --install-recommends "$deb" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "apt could not install the package"; }
installed=yes
dpkg-query -L vorlane >"$work/files"
echo "installed files and links:"
while IFS= read -r f; do
  [ -d "$f" ] && [ ! -L "$f" ] || echo "  $f"
done <"$work/files"

program=/usr/lib/games/vorlane
for f in /usr/games/vorlane "$program/vorlane"; do
  [ -x "$f" ] || fail "not an executable: $f"
done
for f in "$program/libvorlane_mixer.so" /usr/share/applications/vorlane.desktop \
         /usr/share/metainfo/org.example.vorlane.metainfo.xml /usr/share/icons/hicolor/scalable/apps/vorlane.svg \
         /usr/share/doc/vorlane/copyright /usr/share/man/man6/vorlane.6.gz; do
  [ -f "$f" ] || fail "missing: $f"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "/usr/share/icons/hicolor/${size}x$size/apps/vorlane.png" ] || fail "missing: the ${size}px icon"
done
# The sounds and the read-me are played and opened from the program folder.
# Every language's read-me too.
for f in atari.mp3 hazure.mp3 b.mp3 endb.mid $(cd "$source/assets/readme" && ls); do
  [ -f "$program/$f" ] && [ -s "$program/$f" ] || fail "missing in the program folder: $f"
  grep -qxF "$program/$f" "$work/files" || fail "not from the package: $program/$f"
done
# The desktop entry, valid; the one hint allowed is for its two main
# categories, which list it among learning programs and among games.
desktop-file-validate /usr/share/applications/vorlane.desktop >"$work/desktop.log" 2>&1 || { cat "$work/desktop.log"; fail "desktop-file-validate failed"; }
cat "$work/desktop.log"
if grep -v 'hint: value "Education;Game;KidsGame;LogicGame;" for key "Categories" in group "Desktop Entry" contains more than one main category' "$work/desktop.log" | grep -q .; then
  fail "desktop-file-validate reported the above"
fi
# AppStream, pedantic: nothing to report where AppStream is 1.0 or newer;
# an older validator (Debian 12's 0.16) may only not know the newer tags.
metainfo=/usr/share/metainfo/org.example.vorlane.metainfo.xml
echo "+ appstreamcli validate --pedantic --no-net $metainfo ($(appstreamcli --version))"
status=0
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 || status=$?
cat "$work/appstream.log"
[ "$status" -eq 0 ] || fail "appstreamcli validate failed (exit status $status)"
case $(appstreamcli --version) in
  *" 0."*) newer_tags='unknown-tag developer' ;;
  *) newer_tags='^$' ;;
esac
if grep -E '^ *[EWIP]: ' "$work/appstream.log" | grep -vE ": ($newer_tags)\$" | grep -q .; then
  fail "appstreamcli reported the above"
fi
# Each screenshot is a PNG of the source tree, published in the screenshots/
# folder beside the home page, of the size the data gives.
grep -F '<image ' "$metainfo" >"$work/images"
[ "$(grep -c . "$work/images")" -ge 4 ] || fail "fewer than four screenshots"
while IFS= read -r image; do
  address=$(echo "$image" | sed -n 's|.*>\(https://vorlane.example.org/screenshots/[^<]*\.png\)</image>.*|\1|p')
  [ -n "$address" ] || fail "a screenshot not in the home page's screenshots/ folder: $image"
  png="$source/assets/screenshots/${address#https://vorlane.example.org/screenshots/}"
  [ -f "$png" ] || fail "no $png for $address"
  # The width and height of a PNG, from its header.
  set -- $(od -An -tu1 -j16 -N8 "$png")
  size="$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))x$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
  echo "$image" | grep -qF "width=\"${size%x*}\" height=\"${size#*x}\"" || fail "$png is $size, not as $image says"
done <"$work/images"
# Each screenshot in English (the image without a language, and the one
# marked en), and in every language the data lists whose screenshots are in
# the source tree, each image from its language's folder; a caption a
# screenshot in every language.
shots=$(grep -c '<screenshot[ >]' "$metainfo")
languages=$(sed -n 's|^ *<lang>\(.*\)</lang>$|\1|p' "$metainfo")
echo "$languages" | grep -qx ja && echo "$languages" | grep -qx en || fail "AppStream lists neither Japanese nor English: $languages"
for language in - $languages; do
  case $language in
    -) marked=$(grep -F '<image ' "$metainfo" | grep -vF 'xml:lang=' || true) folder=en
       captions=$(grep -c '<caption>' "$metainfo" || true) ;;
    *) marked=$(grep -F "<image " "$metainfo" | grep -F "xml:lang=\"$language\"" || true) folder=$language
       # English's captions are the untagged ones.
       case $language in
         en) captions=$(grep -c '<caption>' "$metainfo" || true) ;;
         *) captions=$(grep -c "<caption xml:lang=\"$language\">" "$metainfo" || true) ;;
       esac ;;
  esac
  [ "$captions" = "$shots" ] || fail "not one caption ($language) a screenshot"
  if [ -d "$source/assets/screenshots/$folder" ]; then
    [ "$(echo "$marked" | grep -c .)" = "$shots" ] || fail "not one image ($language) for each of the $shots screenshots"
    echo "$marked" | grep -vF "/screenshots/$folder/" | grep . && fail "an image ($language) not from screenshots/$folder/"
  else
    [ -z "$marked" ] || fail "images ($language) named without screenshots/$folder/"
  fi
done
# The manual page, read as man reads it, without a warning.
LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l /usr/share/man/man6/vorlane.6.gz >/dev/null 2>"$work/man.log"
[ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "man --warnings reported the above"; }
# The menu entry starts the launcher, which changes to the program folder: a
# menu that ignores Path= starts the game where it finds its sounds.
[ "$(sed -n 's/^Exec=//p' /usr/share/applications/vorlane.desktop)" = '"/usr/games/vorlane"' ] || fail "the desktop entry does not start /usr/games/vorlane"
# Found where children's learning games are: the main categories Education
# and Game, and no other, with the additional ones KidsGame and LogicGame; the
# software centre's categories the same; Japanese keywords only under [ja].
main=$(sed -n 's/^Categories=//p' /usr/share/applications/vorlane.desktop | tr ';' '\n' |
  grep -xE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' | tr '\n' ' ' || true)
[ "$main" = "Education Game " ] || fail "the desktop entry's main categories are $main, not Education and Game"
categories=$(sed -n 's/^Categories=//p' /usr/share/applications/vorlane.desktop | tr ';' ' ')
[ "$categories" = "Education Game KidsGame LogicGame " ] || fail "the desktop entry's categories are $categories"
[ "$(sed -n 's|^ *<category>\(.*\)</category>$|\1|p' "$metainfo" | tr '\n' ' ')" = "$categories" ] ||
  fail "AppStream's categories are not the desktop entry's"
grep -q '^Keywords\[ja\]=' /usr/share/applications/vorlane.desktop || fail "no Japanese keywords (Keywords[ja])"
if sed -n 's/^Keywords=//p' /usr/share/applications/vorlane.desktop | LC_ALL=C.UTF-8 grep -qP '[\x{3000}-\x{9fff}]'; then
  fail "Japanese keywords in the unlocalised Keywords"
fi
# What a software centre reads beside the name: the program it provides,
# the catalogue's kind and source language, the design's colours.
grep -qF '<binary>vorlane</binary>' "$metainfo" || fail "AppStream provides no binary vorlane"
grep -qF '<translation type="qt" source_locale="ja">vorlane</translation>' "$metainfo" || fail "AppStream names no Qt catalogue from Japanese"
grep -qF '<color type="primary" scheme_preference="light">#8080ff</color>' "$metainfo" || fail "AppStream's branding is not the window's colour"
echo "installed files: ok"

# No installed file names the folder the package was built in.
while IFS= read -r f; do
  [ -f "$f" ] && [ ! -L "$f" ] || continue
  if grep -qaF "$work" "$f"; then fail "$f names the build folder $work"; fi
done <"$work/files"
echo "no installed file names the build folder: ok"

# The package's own test, against the installed package, from a copy of the
# source that was never built, with the build tree's module renamed away:
# the installed game plays from its own folder, started through its
# launcher and from its menu entry, and in a Wayland session.
built=$(ls "$tree"/obj-*/libvorlane_mixer.so)
mv "$built" "$built.away"
clean="$work/source"
mkdir "$clean"
tar -x -C "$clean" -f "$work/source.tar"
if command -v autopkgtest >/dev/null; then
  echo "+ autopkgtest -B $(basename "$deb") SOURCE/ -- null"
  autopkgtest -B --summary-file="$work/autopkgtest.summary" "$deb" "$clean/" -- null ||
    { cat "$work/autopkgtest.summary" 2>/dev/null; fail "the autopkgtest failed"; }
  cat "$work/autopkgtest.summary"
else
  echo "autopkgtest is not installed: its test scripts run directly"
  for t in $(sed -n 's/^Tests: *//p' "$clean/debian/tests/control"); do
    echo "+ debian/tests/$t"
    (cd "$clean" && "debian/tests/$t") || fail "debian/tests/$t failed"
  done
fi

echo "+ apt-get purge vorlane"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq vorlane >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "apt could not purge the package"; }
installed=no
# Purged, dpkg forgets the package, or knows it as not installed only.
case $(package_status vorlane) in
  "" | *" not-installed") ;;
  *) fail "still known to dpkg after the purge: $(package_status vorlane)" ;;
esac
while IFS= read -r f; do
  [ "$f" != /. ] || continue
  [ -e "$f" ] || [ -L "$f" ] || continue
  # Folders shared with other packages (/usr/games, the icon theme...) stay.
  [ -d "$f" ] && [ ! -L "$f" ] && dpkg-query -S "$f" >/dev/null 2>&1 && continue
  fail "left behind: $f"
done <"$work/files"
for f in "$program" /usr/share/games/vorlane /usr/share/doc/vorlane; do
  [ ! -e "$f" ] || fail "left behind: $f"
done
echo "purged, nothing left behind: ok"

# The machine as it was: what apt installed for the package and its tests
# is purged; a package still here that was not is either one apt installed
# and cannot remove (a fault of this cleanup) or one installed by hand
# meanwhile.
remove_additions || fail "apt could not purge what it installed for the package and its tests"
installed_packages | comm -13 "$work/packages-before" - >"$work/left"
if [ -s "$work/left" ]; then
  apt-mark showauto | names | comm -12 "$work/left" - >"$work/left-auto"
  [ ! -s "$work/left-auto" ] || fail "installed during the run and left installed: $(tr '\n' ' ' <"$work/left-auto")"
  echo "installed by hand during the run, left alone: $(tr '\n' ' ' <"$work/left")"
fi
echo "the packages installed are those installed before the run: ok"
