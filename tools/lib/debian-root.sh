# shellcheck shell=sh
# Throw-away Debian roots (tools/test-debian-package, tools/test-debian13):
# making one with mmdebstrap, its downloaded packages kept between runs,
# running commands in it, and removing it. Sourced after exit.sh.
#
# Every command in a root runs in private mount, pid and UTS namespaces, so
# its mounts are never seen outside and end with its processes. On every way
# out of the tool, a command still running there is ended (at_exit) and its
# mounts with it; remove_root waits for that.

# cached_root CACHE MIRROR RELEASE VARIANT TARGET [MMDEBSTRAP-OPTION...]:
# makes a root (or a tarball) of RELEASE from MIRROR; the packages it
# downloads are kept in CACHE for the next one. dpkg skips its syncs to disk
# there: the root is thrown away, and syncing hundreds of packages would cost
# minutes.
cached_root() {
    cache_dir=$1
    cache_mirror=$2
    cache_release=$3
    cache_variant=$4
    cache_target=$5
    shift 5
    mkdir -p "$cache_dir/partial"
    # $1 in the hook is mmdebstrap's, the root being made.
    # shellcheck disable=SC2016
    mmdebstrap --quiet --variant="$cache_variant" --dpkgopt=force-unsafe-io \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
        --setup-hook="sync-in '$cache_dir' /var/cache/apt/archives/" \
        --customize-hook="sync-out /var/cache/apt/archives '$cache_dir'" \
        "$@" "$cache_release" "$cache_target" "$cache_mirror"
}

# in_root [--cache DIR] [--hostname NAME] [--bind DIR]... ROOT COMMAND [ARGUMENT...]: runs
# COMMAND as root inside ROOT, in / there, with /proc, /sys, /dev, a fresh
# /dev/shm and /run, and with a plain environment: HOME, TERM=dumb,
# LANG=C.UTF-8 and PATH, nothing of the caller's (a COMMAND of `env VAR=VALUE
# ...` adds to it). --cache mounts DIR as the root's apt archive cache;
# --hostname names the root's host; each --bind mounts DIR (an absolute
# path without newlines) at the same path in the root. Returns COMMAND's
# status.
in_root() {
    in_root_cache=""
    in_root_host=""
    in_root_binds=""
    while :; do
        case "${1:-}" in
            --cache) in_root_cache=$2; shift 2 ;;
            --hostname) in_root_host=$2; shift 2 ;;
            --bind) in_root_binds="$in_root_binds$2
"; shift 2 ;;
            *) break ;;
        esac
    done
    if [ $# -lt 2 ]; then
        echo "in_root: usage: in_root [--cache DIR] [--hostname NAME] [--bind DIR]... ROOT COMMAND..." >&2
        return 2
    fi
    in_root_dir=$1
    shift
    if [ -z "$in_root_registered" ]; then
        at_exit end_in_root
        in_root_registered=yes
    fi
    # In the background, so that a signal to the tool is handled at once, not
    # only when the command ends. A background command would have INT and
    # QUIT ignored (env gives them back) and no standard input (fd 9 gives it
    # the tool's). unshare blocks INT and TERM while it waits; --kill-child
    # ends the namespace's first process, and with it every other, when
    # unshare ends.
    # shellcheck disable=SC2016 # the script's variables are its own
    {
        env --default-signal=INT,QUIT unshare --mount --pid --uts --fork --kill-child \
            --propagation private sh -eu -c '
            root=$1 cache=$2 host=$3 binds=$4
            shift 4
            mount -t proc proc "$root/proc"
            mount --rbind /sys "$root/sys"
            mount --rbind /dev "$root/dev"
            mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
            mount -t tmpfs -o mode=755 tmpfs "$root/run"
            [ -z "$cache" ] || mount --bind "$cache" "$root/var/cache/apt/archives"
            [ -z "$host" ] || hostname "$host"
            printf "%s" "$binds" | while IFS= read -r bind; do
                mkdir -p "$root$bind"
                mount --bind "$bind" "$root$bind"
            done
            exec chroot "$root" env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
                PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
        ' sh "$in_root_dir" "$in_root_cache" "$in_root_host" "$in_root_binds" "$@" <&9 9<&- &
    } 9<&0
    in_root_pid=$!
    in_root_status=0
    wait "$in_root_pid" || in_root_status=$?
    in_root_pid=""
    return "$in_root_status"
}
in_root_registered=""
in_root_pid=""

# end_in_root: ends a command that in_root is still running (the tool was
# interrupted or ended while it waited), and waits until no process is left in
# its namespaces, whose mounts go with the last one.
end_in_root() {
    [ -n "$in_root_pid" ] || return 0
    kill -KILL "$in_root_pid" 2>/dev/null || true
    wait "$in_root_pid" 2>/dev/null || true
    in_root_pid=""
}

# root_processes ROOT: the ids of the processes whose root is ROOT or below,
# one a line.
root_processes() {
    for process in /proc/[0-9]*; do
        case "$(readlink "$process/root" 2>/dev/null)" in
            "$1" | "$1"/*) echo "${process#/proc/}" ;;
        esac
    done
}

# remove_root ROOT: removes ROOT, but only when nothing is mounted below it
# and no process runs in it any more (those in_root ended get ten seconds).
remove_root() {
    [ -d "$1" ] || return 0
    end_in_root
    remove_wait=0
    while [ -n "$(root_processes "$1")" ] && [ $remove_wait -lt 10 ]; do
        sleep 1
        remove_wait=$((remove_wait + 1))
    done
    if [ -n "$(root_processes "$1")" ]; then
        echo "$(basename "$0"): processes still run in $1:" \
            "$(root_processes "$1" | tr '\n' ' ')left in place" >&2
        return 1
    fi
    if grep -q " $1/" /proc/self/mounts; then
        echo "$(basename "$0"): still mounted below $1; left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$1"
}

# release_cache RELEASE: the folder where downloaded packages of RELEASE are
# kept between runs, unless WURZELIX_APT_CACHE names another; below
# $WURZELIX_CACHE, the base of all our caches (default /var/cache/wurzelix).
release_cache() {
    case "$1" in
        bookworm) release_cache_name=debian12 ;;
        trixie) release_cache_name=debian13 ;;
        *) release_cache_name=debian-$1 ;;
    esac
    echo "${WURZELIX_APT_CACHE:-${WURZELIX_CACHE:-/var/cache/wurzelix}/$release_cache_name}"
}

# compiler_cache RELEASE: the folder of ccache's objects for builds in roots of
# RELEASE (its compilers are its own), below $WURZELIX_CACHE.
compiler_cache() {
    echo "${WURZELIX_CACHE:-/var/cache/wurzelix}/ccache-$1"
}

# release_apt_option RELEASE: the mmdebstrap option (one word) that a root of
# RELEASE needs, or nothing. Unstable's and testing's Release files on the
# mirror are past their Valid-Until date, which apt would refuse.
release_apt_option() {
    case "$1" in
        sid | unstable | forky | testing) echo '--aptopt=Acquire::Check-Valid-Until "false"' ;;
    esac
}

# archive_fault ROOT CACHE PACKAGE...: after an apt install in a root of a
# release failed, whether the release's archive is at fault rather than we
# are. apt in ROOT is asked to install each PACKAGE on its own (simulated):
# one that the archive has but apt cannot install, with nothing of ours
# around it, is the archive's breakage (unstable has it for a day or two in
# a transition). Those are named, with apt's reason, and the status is 0.
# A PACKAGE the release does not have is our mistake (the list naming it is
# ours), as is a failure that no package shows on its own: status 1 then.
archive_fault() {
    archive_root=$1
    archive_cache=$2
    shift 2
    # shellcheck disable=SC2016 # the script's variables are its own
    in_root --cache "$archive_cache" "$archive_root" sh -u -c '
        broken=1
        for package in "$@"; do
            if ! apt-cache show --no-all-versions "$package" >/dev/null 2>&1; then
                echo "archive check: $package is not in this release (ours to mend)"
                continue
            fi
            if ! out=$(apt-get install -s -q --no-install-recommends "$package" 2>&1); then
                echo "archive check: the archive is broken: $package cannot be installed:"
                printf "%s\n" "$out" | grep -v -e "^Reading " -e "^Building " | head -n 30
                broken=0
            fi
        done
        exit $broken
    ' sh "$@"
}

# root_failed LOG: whether mmdebstrap's output in LOG shows that apt could
# not install the release's own set of packages (nothing of ours is in a
# new root): then the archive is at fault. Prints apt's lines.
root_failed() {
    grep -E -A 20 'unmet dependencies|Unsatisfied dependencies|Unable to satisfy dependencies' \
        "$1" | head -n 30 | sed 's/^/archive check: /' | grep . || return 1
    echo "archive check: the archive is broken: the new root's packages cannot be installed"
}
