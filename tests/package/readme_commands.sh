#!/bin/sh
# The README's commands that need root (building and installing the Debian
# package), run in a clone of the last commit with stand-ins for sudo,
# apt-get and dpkg-buildpackage that write down how they were called: for
# root on a system without sudo they must call apt-get directly, for a user
# with sudo through it; the package must be built in a copy of the commit
# outside the clone and land in the current folder.
# Usage: readme_commands.sh SOURCE_DIR
set -eu
source=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "readme_commands: $*"; exit 1; }
# The commands build the last commit: outside a git checkout there is none.
git -C "$source" rev-parse -q --verify HEAD >/dev/null 2>&1 || { echo "readme_commands: not a git checkout, skipped"; exit 77; }

command_after() { sed -n "/<!-- $1 -->/{n;n;p;}" "$source/README.md"; }
build=$(command_after package-command)
install=$(command_after package-install-command)
cmake_install=$(sed -n '/^cmake .*cmake --install /p' "$source/README.md")
[ -n "$build" ] && [ -n "$install" ] && [ -n "$cmake_install" ] || fail "a root command is missing from README.md"

# Only these tools are found: sudo is there or not as PATH says.
mkdir "$work/bin" "$work/with-sudo"
for tool in git tar mktemp mv rm ls cat sh basename; do
  ln -s "$(command -v "$tool")" "$work/bin/$tool"
done
log="$work/calls"
cat >"$work/with-sudo/sudo" <<EOF
#!/bin/sh
printf 'sudo ' >>"$log"
exec "\$@"
EOF
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$log"
EOF
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >>"$log"
EOF
# Builds nothing: checks that it runs in a copy of the commit, then leaves a
# package beside it, as dpkg-buildpackage does.
cat >"$work/bin/dpkg-buildpackage" <<EOF
#!/bin/sh
echo "dpkg-buildpackage \$* in \$(basename "\$PWD")" >>"$log"
[ -f debian/control ] && [ ! -e .git ] || { echo "not a copy of the commit: \$PWD" >&2; exit 1; }
case \$PWD in "$work"/clone*) echo "builds inside the clone" >&2; exit 1 ;; esac
: >../vorlane_1.0_amd64.deb
EOF
chmod 755 "$work/with-sudo/sudo" "$work/bin/apt-get" "$work/bin/cmake" "$work/bin/dpkg-buildpackage"

# The checks for one run: the calls in order, each through sudo or not.
run() {
  name=$1 path=$2 sudo=$3
  clone="$work/clone-$name"
  git clone -q "$source" "$clone"
  : >"$log"
  (cd "$clone" && PATH=$path TMPDIR="$work" sh -c "$build" && PATH=$path sh -c "$install" &&
    PATH=$path sh -c "$cmake_install") >"$work/out" 2>&1 || { cat "$work/out"; fail "$name: the commands failed"; }
  expected="${sudo}apt-get build-dep -y ./
dpkg-buildpackage -us -uc -b in vorlane
${sudo}apt-get install ./vorlane_1.0_amd64.deb
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j2
${sudo}cmake --install build --prefix /usr/local"
  [ "$(cat "$log")" = "$expected" ] || { printf 'calls:\n%s\nexpected:\n%s\n' "$(cat "$log")" "$expected"; fail "$name: not the calls expected"; }
  [ -f "$clone/vorlane_1.0_amd64.deb" ] || fail "$name: the package is not in the current folder"
  leftovers=$(find "$work" -mindepth 1 -maxdepth 1 -name 'tmp.*')
  [ -z "$leftovers" ] || fail "$name: the temporary copy is left behind: $leftovers"
  echo "$name: ok"
}
run "root without sudo" "$work/bin" ""
run "user with sudo" "$work/bin:$work/with-sudo" "sudo "
