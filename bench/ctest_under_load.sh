#!/bin/bash
# Runs the test suite again and again while busy loops keep every core
# occupied, to show that no test depends on timing. From the project root,
# after a build in build/ (BUILD=folder for another):
#   bash bench/ctest_under_load.sh [RUNS] [BUSY_LOOPS] [CTEST ARGUMENTS...]
# RUNS of ctest (default 10) with BUSY_LOOPS spinning processes (default 4);
# prints each run's result and the failed tests, and stops the loops at the end.
set -u
runs=${1:-10}
loops=${2:-4}
shift $(($# < 2 ? $# : 2))
build=$(cd "${BUILD:-build}" && pwd)
log=$(mktemp)
busy=()
stop() {
  for pid in "${busy[@]}"; do kill "$pid" 2>/dev/null; done
  rm -f "$log"
}
trap stop EXIT
for _ in $(seq "$loops"); do
  (while :; do :; done) &
  busy+=($!)
done

passed=0
for run in $(seq "$runs"); do
  start=$(date +%s)
  if ctest --test-dir "$build" --output-on-failure "$@" >"$log" 2>&1; then
    passed=$((passed + 1))
    echo "run $run: passed ($(($(date +%s) - start)) s)"
  else
    echo "run $run: FAILED ($(($(date +%s) - start)) s)"
    sed -n '/The following tests FAILED/,$p' "$log"
  fi
done
echo "$passed of $runs runs passed, $loops busy loops on $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$passed" -eq "$runs" ]
