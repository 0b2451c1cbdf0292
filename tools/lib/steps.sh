# shellcheck shell=sh
# Step timing for the long tools: each step's wall and CPU seconds (user and
# system, of every finished child: on a shared machine the wall time says
# little), and a command's output kept in a log that is shown if it fails.
# Sourced after exit.sh.

# steps_begin NAME: NAME starts every line printed; the clock starts now.
steps_begin() {
    steps_name=$1
    steps_times=$(mktemp)
    at_exit rm -f "$steps_times"
    steps_start=$(date +%s)
    step_start=$steps_start
    steps_cpu
    step_cpu=$cpu_seconds
}

# Sets cpu_seconds. `times` must run in the tool's own shell, not in a
# command substitution, since a subshell counts only its own children.
steps_cpu() {
    times >"$steps_times"
    cpu_seconds=$(tail -n 1 "$steps_times" | sed -E 's/([0-9]+)m([0-9]+)[.,][0-9]+s/\1 \2/g' |
        awk '{ print $1 * 60 + $2 + $3 * 60 + $4 }')
}

# step WHAT: the time since the last step (or the start), on stderr.
step() {
    step_now=$(date +%s)
    steps_cpu
    echo "$steps_name: $1 took $((step_now - step_start)) s ($((cpu_seconds - step_cpu)) s CPU)" >&2
    step_start=$step_now
    step_cpu=$cpu_seconds
}

# steps_total: the time since steps_begin, on stdout.
steps_total() {
    steps_cpu
    echo "$steps_name: took $(($(date +%s) - steps_start)) s ($cpu_seconds s CPU)"
}

# logged LOG COMMAND [ARGUMENT...]: runs the command with its output in LOG;
# if it fails, the log's end is shown and it returns non-zero.
logged() {
    logged_file=$1
    shift
    if ! "$@" >"$logged_file" 2>&1; then
        tail -n 40 "$logged_file" >&2
        echo "failed: $* (whole log: $logged_file)" >&2
        return 1
    fi
}

# teed LOG COMMAND [ARGUMENT...]: runs the command in this shell (so that what
# it sets stays set, as in_root's process id for the clean-up), its output,
# standard error too, shown on standard output and kept in LOG; returns the
# command's status.
teed() {
    teed_log=$1
    shift
    teed_fifo=$(mktemp -u)
    mkfifo "$teed_fifo"
    tee "$teed_log" <"$teed_fifo" &
    teed_pid=$!
    teed_status=0
    "$@" >"$teed_fifo" 2>&1 || teed_status=$?
    wait "$teed_pid" || true
    rm -f "$teed_fifo"
    return "$teed_status"
}
