#!/usr/bin/env bash
# CI on Debian 13 (trixie) from a Debian 12 machine: makes a fresh Debian 13
# system with mmdebstrap from this machine's own Debian mirror, copies the
# last commit into it (git archive HEAD: nothing untracked, no build), and
# there runs the README's test command, then the package test
# (tests/package/package_test.sh: build, lintian, install, autopkgtest, purge).
# /proc, /sys, /dev and /dev/pts are bind-mounted into it and unmounted on
# any exit; the system is removed afterwards, unless VORLANE_DEBIAN13_KEEP=1.
# Run by .ci/run; runs alone too, as root: bash .ci/debian13.sh
#
# VORLANE_CTEST_ARGS   added to the test command's ctest, e.g.
#                      "-E screen_reader_orca" where another screen reader
#                      is running on the machine (only one can at a time)
# VORLANE_DEBIAN_MIRROR  the mirror to use instead of the one apt uses here
# VORLANE_DEBIAN13_DIR   where to make the system (default: a new folder
#                        under /var/tmp); must not exist or be empty
set -euo pipefail
cd "$(dirname "$0")/.."
. .ci/stages.sh
suite=trixie

[ "$(id -u)" -eq 0 ] || { echo "debian13: needs root (mmdebstrap, mount, chroot)"; exit 1; }
. /etc/os-release
if [ "${VERSION_CODENAME:-}" = "$suite" ]; then
  echo "debian13: this machine is Debian 13 itself, where the stages before ran: nothing more to do"
  exit 0
fi

# The Debian mirror apt uses here: the first deb source for this machine's
# release, in deb822 .sources files or one-line .list files.
machine_mirror() {
  local codename=${VERSION_CODENAME:-}
  [ -n "$codename" ] || return 0
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v c="$codename" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = ""; uris = ""; suites = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^[ \t]*#/) continue
          name = tolower(line); sub(/:.*/, "", name)
          value = line; sub(/^[^:]*:[ \t]*/, "", value)
          if (name == "types") types = value
          else if (name == "uris") uris = value
          else if (name == "suites") suites = value
          else if (name == "enabled") enabled = tolower(value)
        }
        if (enabled == "no" || (" " types " ") !~ / deb /) next
        if ((" " suites " ") ~ (" " c " ")) { split(uris, u, /[ \t]+/); print u[1] }
      }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n "s/^[ \t]*deb[ \t]\+\(\[[^]]*\][ \t]\+\)\?\([^ \t]\+\)[ \t]\+$codename[ \t].*/\2/p" "$f"
  done
}
mirror=${VORLANE_DEBIAN_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(machine_mirror | grep -m 1 -E '^https?://' || true)
  if [ -z "$mirror" ]; then
    mirror=http://deb.debian.org/debian
    echo "debian13: no Debian mirror for ${VERSION_CODENAME:-this release} in apt's sources here; using $mirror"
  fi
fi

if ! command -v mmdebstrap >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap >/dev/null
fi

root=${VORLANE_DEBIAN13_DIR:-}
[ -n "$root" ] || root=$(mktemp -d /var/tmp/vorlane-debian13.XXXXXX)
mkdir -p "$root"
root=$(cd "$root" && pwd)
[ "$root" != / ] || { echo "debian13: will not use / as the new system"; exit 1; }
mounts=()
cleanup() {
  local status=$? p m
  set +e
  # Whatever the runs left behind in the new system (a server, a session
  # bus) is ended first: a mount in use cannot be unmounted.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
  done
  for ((m = ${#mounts[@]} - 1; m >= 0; m--)); do
    umount "${mounts[m]}" 2>/dev/null || umount -l "${mounts[m]}"
  done
  local still=no
  for m in proc sys dev/pts dev; do mountpoint -q "$root/$m" && still=yes; done
  if [ "$still" = yes ]; then
    echo "debian13: something is still mounted in $root; left in place"
  elif [ "${VORLANE_DEBIAN13_KEEP:-0}" = 1 ]; then
    echo "debian13: the system is kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

stage "Debian 13: mmdebstrap $suite from $mirror"
mmdebstrap --variant=apt --quiet "$suite" "$root" "$mirror"
chmod 755 "$root"
[ -s "$root/etc/resolv.conf" ] || cp -L /etc/resolv.conf "$root/etc/resolv.conf"
for m in proc sys dev dev/pts; do
  # /dev/pts for apt's and autopkgtest's terminals, where the machine has it.
  [ "$m" != dev/pts ] || mountpoint -q /dev/pts || continue
  mount --bind "/$m" "$root/$m"
  mounts+=("$root/$m")
  mount --make-private "$root/$m"
done
mkdir -p "$root/src/vorlane"
git archive HEAD | tar -x -C "$root/src/vorlane"
grep -h '^PRETTY_NAME=' "$root/etc/os-release"

# A login's environment in the new system, nothing of this one's.
in_system() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    ${CI:+CI=$CI} sh -c "cd /src/vorlane && $1"
}

stage "Debian 13: test command (README)"
command=$(sed -n '/<!-- test-command -->/{n;n;p;}' README.md)
case $command in
  *"ctest "*) ;;
  *) echo "debian13: the README's test command does not end with ctest: $command"; exit 1 ;;
esac
[ -z "${VORLANE_CTEST_ARGS:-}" ] || command="$command $VORLANE_CTEST_ARGS"
echo "+ $command"
in_system "$command"

stage "Debian 13: package test"
in_system "sh .ci/package-test-deps.sh && sh tests/package/package_test.sh ."

stages_total "Debian 13"
