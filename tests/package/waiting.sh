# Waiting for a game process, for the shell tests that start one; sourced.
# The caller defines fail(), and sets timeout (seconds) and pid (the game's,
# or empty before it starts).

# A child that has ended stays a zombie until waited for.
alive() { kill -0 "$1" 2>/dev/null && [ "$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null)" != Z ]; }
# Polls a shell condition every 0.2 s until it holds or the timeout passes;
# fails at once if the game has ended.
wait_for() {
  what=$1
  shift
  end=$(($(date +%s) + timeout))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || fail "gave up waiting for $what"
    [ -z "$pid" ] || alive "$pid" || fail "the game ended while waiting for $what"
    sleep 0.2
  done
}
