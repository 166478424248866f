#!/bin/sh
# Makes the screenshots that the AppStream data names: the game's own window,
# played in virtual time by the build's tests/snapshot, at the start, in a
# question, after a right answer and in the finale (the slogan with its
# pictures), saved as LANGUAGE/start.png, question.png, verdict.png and
# finale.png beside this script, shrunk losslessly with optipng.
# Usage: sh assets/screenshots/make_screenshots.sh BUILD_DIR [LANGUAGE]
# LANGUAGE (ja, the game's own, by default) is the language the game is run in.
set -eu
build=$1
language=${2:-ja}
here=$(cd "$(dirname "$0")" && pwd)
command -v optipng >/dev/null || { echo "optipng is needed (apt-get install optipng)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $language in
  ja) locale=ja_JP.UTF-8 ;;
  en) locale=en_US.UTF-8 ;;
  *) locale=${language}_$(echo "$language" | tr a-z A-Z).UTF-8 ;;
esac
env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" SDL_AUDIODRIVER=dummy \
  QT_LOGGING_RULES='qt.qpa.*=false' "$build/tests/snapshot" "$work"
mkdir -p "$here/$language"
for shot in 1-fresh:start 3-question:question 4-verdict:verdict 10-slogan-pictures:finale; do
  cp "$work/${shot%%:*}.png" "$here/$language/${shot#*:}.png"
done
optipng -quiet -o7 -strip all "$here/$language"/*.png
ls -l "$here/$language"
