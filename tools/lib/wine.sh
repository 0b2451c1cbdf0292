# shellcheck shell=sh
# A Wine prefix with a persistent server of its own, ended on every way out.
# Sourced after exit.sh and steps.sh.

# wine_start PREFIX LOG [OVERRIDE...]: exports WINEPREFIX=PREFIX (the one
# result) and makes the prefix if it is new (wineboot --init, its output in
# LOG), with no Mono or Gecko installer and Wine's messages off; each
# OVERRIDE (e.g. "winemenubuilder.exe=d") is added to WINEDLLOVERRIDES.
# A server that a run killed outright left on the prefix is ended first: it
# would keep that run's display and settings. The new server persists until
# the tool ends, for every program started meanwhile: with short-lived ones,
# about one run in two of many programs had one fail with "wine client
# error: recvmsg: Connection reset by peer". The server and the helpers
# Wine starts with the first program (services, winedevice) get their
# output sent away from any pipe, which they would otherwise keep open, and
# no descriptor of the tool's above 2 (a lock held on one stays the tool's).
wine_start() {
    WINEPREFIX=$1
    wine_log=$2
    shift 2
    WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml="
    for wine_override in "$@"; do
        WINEDLLOVERRIDES="$WINEDLLOVERRIDES;$wine_override"
    done
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
    wine_stop "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    at_exit wine_stop "$WINEPREFIX"
    wineserver -p </dev/null >/dev/null 2>&1 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-
    logged "$wine_log" wineboot --init </dev/null 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&-
}

# wine_stop PREFIX: ends the server of PREFIX, and with it every program
# of the prefix; waits a minute at most for them to go.
wine_stop() {
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
    WINEPREFIX=$1 timeout 60 wineserver -w 2>/dev/null || true
}
