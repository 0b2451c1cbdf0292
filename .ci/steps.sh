# shellcheck shell=sh
# The CI run's steps, for .ci/run and .ci/lane. Sourced; CI_START is the
# run's start (date +%s). In a lane (CI_LANE set), each step's line also goes
# to fd 3, the run's own output, while the rest goes to the lane's log.

# step COMMAND...: runs one step, prints how long it took and returns its
# status.
step() {
    step_start=$(date +%s)
    step_status=0
    "$@" || step_status=$?
    now=$(date +%s)
    step_say "ci: $* took $((now - step_start)) s ($((now - CI_START)) s so far), status $step_status"
    return $step_status
}

# step_say LINE: prints LINE, in a lane also to the run's output.
step_say() {
    echo "$1"
    [ -z "${CI_LANE:-}" ] || echo "$1" >&3
}
