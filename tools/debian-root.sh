# shellcheck shell=sh disable=SC2154 # sourced: $root, $cache, $mirror are the tool's
# Shared by the tools that work in throw-away Debian roots (test-debian13,
# test-debian-package): making a root with mmdebstrap, its downloaded
# packages kept in $cache between runs, and removing it. Sourced; the tool
# sets $root, $cache and $mirror.

# cached_root RELEASE VARIANT TARGET [MMDEBSTRAP-OPTION...]: a root (or a
# tarball) of RELEASE. dpkg skips its syncs to disk there: the root is thrown
# away, and syncing hundreds of packages would cost minutes.
cached_root() {
    root_release=$1
    variant=$2
    target=$3
    shift 3
    mkdir -p "$cache/partial"
    mmdebstrap --quiet --variant="$variant" --dpkgopt=force-unsafe-io \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
        --setup-hook="sync-in '$cache' /var/cache/apt/archives/" \
        --customize-hook="sync-out /var/cache/apt/archives '$cache'" \
        "$@" "$root_release" "$target" "$mirror"
}

# remove_root: removes $root, but only when nothing is mounted below it any
# more.
remove_root() {
    [ -d "$root" ] || return 0
    if grep -q " $root/" /proc/self/mounts; then
        echo "$(basename "$0"): still mounted below $root; left in place" >&2
        return 1
    fi
    rm -rf --one-file-system "$root"
}
