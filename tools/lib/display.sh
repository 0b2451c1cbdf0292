# shellcheck shell=sh
# A virtual X display of the tool's own, ended on every way out. Sourced
# after exit.sh.

# display_start LOG SCREEN [XVFB_OPTION...]: starts Xvfb with one screen of
# SCREEN (WIDTHxHEIGHTxDEPTH) on a display number it picks itself, and
# exports DISPLAY (":N", the one result) for everything started after it;
# WAYLAND_DISPLAY is unset, so that nothing goes there instead. The server
# keeps running when its last client goes (-noreset), as Wine's programs
# come and go, and gets no descriptor of the tool's above 3 (a lock held on
# one stays the tool's). Exits 1 if the display does not come within 10 s.
display_start() {
    display_log=$1
    display_screen=$2
    shift 2
    display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$display_screen" -nolisten tcp -noreset "$@" \
        3>"$display_file" >"$display_log" 2>&1 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
    at_exit display_stop "$!"
    for _ in $(seq 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    display_number=$(cat "$display_file")
    rm -f "$display_file"
    if [ -z "$display_number" ]; then
        echo "$(basename "$0"): Xvfb did not start (log: $display_log)" >&2
        exit 1
    fi
    DISPLAY=:$display_number
    export DISPLAY
    unset WAYLAND_DISPLAY
}

# display_stop PID: ends the Xvfb of that process id.
display_stop() {
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}
