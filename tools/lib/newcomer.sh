# shellcheck shell=sh
# A newcomer's machine: a fresh root of a Debian release with the commit
# under test cloned into it, where the README's ./test runs as it would
# there. Sourced after exit.sh, steps.sh and debian-root.sh.

# newcomer_root CACHE MIRROR RELEASE ROOT REPO COMMIT LOG: makes ROOT (the
# apt variant, plus git to clone with and ccache) and clones REPO's COMMIT into
# /root/wurzelix there, mmdebstrap's output shown and kept in LOG. Exits 3
# when the archive cannot give the root (root_failed), 1 on another failure.
newcomer_root() {
    newcomer_option=$(release_apt_option "$3")
    teed "$7" cached_root "$1" "$2" "$3" apt "$4" --include=git,ca-certificates,ccache \
        ${newcomer_option:+"$newcomer_option"} || {
        root_failed "$7" && exit 3
        exit 1
    }
    git clone --quiet --no-hardlinks "$5" "$4/root/wurzelix"
    git -C "$4/root/wurzelix" checkout --quiet --detach "$6"
    cp /etc/resolv.conf "$4/etc/resolv.conf"
}
# in_clone CACHE CCACHE ROOT 'COMMAND': runs a shell command as root inside
# ROOT, in the clone, with a newcomer's environment (and the caller's CI).
# Its compilers go through ccache, with the objects kept in CCACHE: a
# newcomer compiles once, and what this checks is that ./test installs,
# builds and passes there, not how long a first compile takes. The clone is
# always at the same path, so objects are found again from run to run.
in_clone() {
    mkdir -p "$2"
    in_root --cache "$1" --bind "$2" "$3" env CI="${CI:-}" CCACHE_DIR="$2" \
        CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache \
        sh -eu -c "cd /root/wurzelix && $4"
}

# newcomer_test CACHE CCACHE ROOT LOG: the README's ./test in the clone
# (in_clone), its output shown and kept in LOG. If it fails, apt is asked
# about each package that debian-packages.txt names (archive_fault): exit 3
# when the archive cannot install one of them, 1 otherwise.
newcomer_test() {
    teed "$4" in_clone "$1" "$2" "$3" ./test && return 0
    echo "$(basename "$0"): ./test failed; asking the archive about debian-packages.txt" >&2
    # shellcheck disable=SC2046 # one word a package
    archive_fault "$3" "$1" $(grep -v -e '^#' -e '^$' "$3/root/wurzelix/debian-packages.txt") &&
        exit 3
    exit 1
}
