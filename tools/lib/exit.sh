# shellcheck shell=sh
# Clean-up on every way out of a tool: what it started (Wine, a display, a
# root's mounts) and what it left half done. Sourced once, before anything is
# started; `exit` in the tool then runs the registered actions, the last one
# registered first, and keeps the tool's exit status.

exit_actions=""

# at_exit COMMAND [ARGUMENT...]: runs COMMAND with its arguments on the way
# out. Each argument is kept as given, blanks and quotes included.
at_exit() {
    exit_line=""
    for exit_word in "$@"; do
        exit_line="$exit_line '$(printf '%s' "$exit_word" | sed "s/'/'\\\\''/g")'"
    done
    exit_actions="$exit_line || true
$exit_actions"
}

# Each action runs even when one before it failed; the tool's status stays.
run_exit_actions() {
    exit_status=$?
    trap - EXIT
    set +e
    eval "$exit_actions"
    exit "$exit_status"
}

trap run_exit_actions EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
