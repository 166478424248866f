#!/bin/sh
# The home page this build was configured with is the one its AppStream data
# and its read-me name (the link itself: the links test).
# Usage: home_page_as_built.sh BUILD_DIR ADDRESS
set -eu
build=$1
address=$2
xml=$(printf '%s' "$address" | sed 's/&/\&amp;/g')
grep -qF "<url type=\"homepage\">$xml</url>" "$build/org.example.vorlane.metainfo.xml" \
  || { echo "the AppStream data does not name $address"; exit 1; }
grep -qF "$address" "$build/お読みくださいvorlane.txt" || { echo "the read-me does not name $address"; exit 1; }
echo "the AppStream data and the read-me name $address"
