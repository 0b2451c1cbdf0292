# shellcheck shell=sh
# The Debian 13 root in which the browser build is made and its core suites
# run: Debian's emscripten, the host's Qt tools, Node.js and the rest of
# debian-packages-wasm.txt. Made once and kept in the wasm cache (root, its
# downloaded packages in apt, apart from the other Debian 13 roots' so that
# both may be made at once) until that list changes; the tools that use it
# bind the tree and the wasm cache into it at their own paths, so that a path
# means the same inside and out. Sourced after exit.sh, steps.sh and
# debian-root.sh.

# wasm_cache: the folder of what is built for the browser, shared by the
# tools: ${WURZELIX_CACHE:-/var/cache/wurzelix}/wasm.
wasm_cache() {
    echo "${WURZELIX_CACHE:-/var/cache/wurzelix}/wasm"
}

# wasm_root REPO LOG: makes the root if it is missing or was made from
# another package list, mmdebstrap's output in LOG, and prints the root's
# folder. Emscripten builds a system library the first time a build needs
# it, into the root; a kept root keeps them.
wasm_root() {
    wasm_root_dir=$(wasm_cache)/root
    wasm_root_list=$1/debian-packages-wasm.txt
    wasm_root_stamp=$(sha256sum <"$wasm_root_list" | cut -c1-16)
    if [ -f "$wasm_root_dir/.wurzelix-root" ] &&
        [ "$(cat "$wasm_root_dir/.wurzelix-root")" = "$wasm_root_stamp" ]; then
        echo "$wasm_root_dir"
        return 0
    fi
    remove_root "$wasm_root_dir" >&2 || return 1
    mkdir -p "$(dirname "$wasm_root_dir")" "$(dirname "$2")"
    wasm_root_packages=$(sed -e 's/#.*//' "$wasm_root_list" | tr -s ' \n' ',' | sed 's/^,//; s/,$//')
    logged "$2" cached_root "$(wasm_cache)/apt" "$("$1/tools/debian-mirror")" trixie apt \
        "$wasm_root_dir" --include="$wasm_root_packages" || {
        root_failed "$2" >&2 && return 3
        return 1
    }
    cp /etc/resolv.conf "$wasm_root_dir/etc/resolv.conf"
    echo "$wasm_root_stamp" >"$wasm_root_dir/.wurzelix-root"
    echo "$wasm_root_dir"
}

# in_wasm_root REPO ROOT COMMAND [ARGUMENT...]: runs COMMAND in ROOT (made
# by wasm_root) with REPO and the wasm cache bound at their own paths, in
# REPO, with the cache's folder in WURZELIX_CACHE, EMSDK set (below) and
# ccache's objects in the wasm cache (CCACHE_DIR), for the builds that ask
# for ccache.
in_wasm_root() {
    in_wasm_repo=$1
    in_wasm_dir=$2
    shift 2
    mkdir -p "$(wasm_cache)"
    # Qt's CMake files find Emscripten only in an emsdk's layout: the
    # compiler in $EMSDK/upstream/emscripten, named by $EMSDK/.emscripten.
    # Debian's Emscripten, so laid out, satisfies them.
    mkdir -p "$in_wasm_dir/opt/emsdk/upstream"
    ln -sfn /usr/share/emscripten "$in_wasm_dir/opt/emsdk/upstream/emscripten"
    echo "EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'" >"$in_wasm_dir/opt/emsdk/.emscripten"
    # shellcheck disable=SC2016 # the script's arguments, given after it
    in_root --cache "$(wasm_cache)/apt" --bind "$in_wasm_repo" --bind "$(wasm_cache)" \
        "$in_wasm_dir" env WURZELIX_CACHE="${WURZELIX_CACHE:-/var/cache/wurzelix}" \
        EMSDK=/opt/emsdk CCACHE_DIR="$(wasm_cache)/ccache" \
        sh -eu -c 'cd "$1" && shift && exec "$@"' sh "$in_wasm_repo" "$@"
}
