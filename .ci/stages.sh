# Stages of a CI run, each announced with the time it starts and closed with
# the seconds it took; sourced by .ci/run and .ci/debian13.sh.
# stage NAME ends the stage before, if any, and starts NAME; stage_end ends
# the current one; stages_total WHAT ends it and prints the seconds since
# this file was sourced.
stage_name=
stage_start=
stages_start=$(date +%s)
stage_end() {
  if [ -n "$stage_name" ]; then
    echo "+ stage $stage_name: done ($(($(date +%s) - stage_start)) s)"
    stage_name=
  fi
}
stage() {
  stage_end
  stage_name=$1
  stage_start=$(date +%s)
  echo "+ stage $stage_name: started $(date -u '+%Y-%m-%d %H:%M:%S UTC')"
}
stages_total() {
  stage_end
  echo "+ $1: $(($(date +%s) - stages_start)) s in all"
}
