# shellcheck shell=sh disable=SC2034,SC2154 # sourced: it shares variables with the tool that sources it
# Shared by the tools that build for 64-bit Windows with MinGW-w64
# (build-mingw-libraries, build-qt-windows, test-windows-core, test-windows,
# check-windows-program): the cache of libraries built for the target, the
# source packages they come from, step timing, and an exit trap that ends
# Wine and removes unfinished work. Sourced, with the repository root as the
# current folder.

target=x86_64-w64-mingw32
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
toolname=$(basename "$0")

if [ -n "${WURZELIX_MINGW_CACHE:-}" ]; then
    cache=$WURZELIX_MINGW_CACHE
elif [ "$(id -u)" -eq 0 ]; then
    cache=/var/cache/wurzelix/mingw
else
    cache=${XDG_CACHE_HOME:-$HOME/.cache}/wurzelix/mingw
fi

# A library installed for several architectures (the arm64 run adds arm64
# GMP and MPFR) is listed once for each, all with the same version, so the
# first line is the answer.
version_of() {
    dpkg-query -W -f '${Version}\n' "$1" | head -n 1
}
source_of() {
    dpkg-query -W -f '${source:Package}=${source:Version}\n' "$1" | head -n 1
}

work=""
wine_started=""
xvfb_pid=""
# Extra clean-up of the sourcing tool, run on every way out after Wine has
# ended and before the display does.
on_exit=""
timesFile=$(mktemp)
mingw_cleanup() {
    code=$?
    if [ -n "$wine_started" ]; then
        wineserver -k 2>/dev/null || true
        timeout 60 wineserver -w 2>/dev/null || true
    fi
    [ -z "$on_exit" ] || $on_exit || true
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    [ -z "$work" ] || rm -rf "$work"
    rm -f "$timesFile"
    exit "$code"
}
trap mingw_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Wall and CPU seconds (user and system, of every finished child: on a
# shared machine the wall time says little). `times` must run in this shell,
# not in a command substitution, since a subshell counts only its own
# children.
cpu_seconds=0
count_cpu() {
    times >"$timesFile"
    cpu_seconds=$(tail -n 1 "$timesFile" | sed -E 's/([0-9]+)m([0-9]+)[.,][0-9]+s/\1 \2/g' |
        awk '{ print $1 * 60 + $2 + $3 * 60 + $4 }')
}
start=$(date +%s)
step_start=$start
step_cpu=0
step() {
    now=$(date +%s)
    count_cpu
    echo "$toolname: $1 took $((now - step_start)) s ($((cpu_seconds - step_cpu)) s CPU)" >&2
    step_start=$now
    step_cpu=$cpu_seconds
}

# Runs a command with its output in a log, which is shown if it fails.
logged() {
    logfile=$1
    shift
    if ! "$@" >"$logfile" 2>&1; then
        tail -n 40 "$logfile" >&2
        echo "failed: $* (whole log: $logfile)" >&2
        return 1
    fi
}

# A work folder in the cache, removed on any way out unless finished. What
# is built there is installed with DESTDIR=$work/stage, so that it is built
# for its final folder and names no temporary one; the source packages it
# was built from are kept in $work/stage/PREFIX/source for the release.
start_cache_work() {
    mkdir -p "$cache"
    work=$(mktemp -d "$cache/building.XXXXXX")
    chmod 755 "$work"
}
# Moves $work/stage$1 to $1 in one step; a run beside this one may have got
# there first, which $1/$2 existing shows.
finish_cache_work() {
    mv -T "$work/stage$1" "$1" 2>/dev/null || [ -f "$1/$2" ]
    rm -rf "$work"
    work=""
}
# Keeps the source packages in the current folder (their .dsc and the files
# it lists) in $1/source.
keep_source_packages() {
    mkdir -p "$1/source"
    for dsc in *.dsc; do
        cp "$dsc" "$1/source/"
        sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc" | while read -r file; do
            cp "$file" "$1/source/"
        done
    done
}
# Compiler options that write paths below the folder a library is built in
# ($1), or below the cache, relative to it into what it compiles (MPFR's
# assertions name their source file): no name of the building machine's
# gets in. Of several matching maps GCC takes the last.
prefix_maps() {
    printf -- '-ffile-prefix-map=%s/= -ffile-prefix-map=%s/=' "$cache" "$1"
}

# Downloads the source packages named (name=version) into the current
# folder, from the deb-src of the main Debian archive of this release, found
# among the machine's apt sources. Its apt state lives in $work/apt; $logs
# is the folder for its logs.
fetch_sources() {
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    site=$("$here/tools/debian-mirror" "$codename") || return 1
    apt=$work/apt
    mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    options=""
    [ -r "$keyring" ] && options="[signed-by=$keyring] "
    echo "deb-src $options$site $codename main" >"$apt/sources.list"
    logged "$logs/apt-update.log" private_apt update || return 1
    # As root, apt downloads as its own user, who must be able to write here.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
        chown _apt .
    fi
    if ! logged "$logs/apt-source.log" private_apt source --only-source "$@"; then
        echo "The archive at $site has not got $* (the versions this machine has installed)." >&2
        echo "Upgrade the packages they belong to and run again." >&2
        return 1
    fi
}
private_apt() {
    apt-get -q -o "Dir::Etc::SourceList=$apt/sources.list" \
        -o "Dir::Etc::SourceParts=$apt/sources.list.d" \
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" "$@"
}

# Starts a virtual X display of this tool's own and points DISPLAY at it; the
# exit trap ends it. Xvfb gets no descriptor but its own (a lock the tool
# holds on 9 stays the tool's).
#   start_display LOG
start_display() {
    displayFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$displayFile" \
        >"$1" 2>&1 9>&- &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$displayFile" ] && break
        sleep 0.1
    done
    display=$(cat "$displayFile")
    rm -f "$displayFile"
    if [ -z "$display" ]; then
        echo "$toolname: Xvfb did not start (log: $1)" >&2
        exit 1
    fi
    DISPLAY=:$display
    export DISPLAY
    unset WAYLAND_DISPLAY
}
