# shellcheck shell=sh
# The cache of libraries built for 64-bit Windows with MinGW-w64 (GMP, MPFR,
# GoogleTest, Qt), shared by the Windows tools, and the Debian source
# packages they are built from. Sourced after lib/exit.sh and lib/steps.sh;
# every function takes what it works on as arguments and prints its result.

# mingw_target: the target triplet, the prefix of the cross tools' names.
mingw_target() {
    echo x86_64-w64-mingw32
}

# mingw_cache: the cache's folder: $WURZELIX_MINGW_CACHE if set, else mingw in
# $WURZELIX_CACHE if set, else /var/cache/wurzelix/mingw as root, else
# ~/.cache/wurzelix/mingw.
mingw_cache() {
    if [ -n "${WURZELIX_MINGW_CACHE:-}" ]; then
        echo "$WURZELIX_MINGW_CACHE"
    elif [ -n "${WURZELIX_CACHE:-}" ]; then
        echo "$WURZELIX_CACHE/mingw"
    elif [ "$(id -u)" -eq 0 ]; then
        echo /var/cache/wurzelix/mingw
    else
        echo "${XDG_CACHE_HOME:-$HOME/.cache}/wurzelix/mingw"
    fi
}

# build_jobs: how many compilers run at once.
build_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# version_of PACKAGE, source_of PACKAGE: the installed version, and the
# source package as NAME=VERSION. A library installed for several
# architectures (the arm64 run adds arm64 GMP and MPFR) is listed once for
# each, all with the same version, so the first line is the answer.
version_of() {
    dpkg-query -W -f '${Version}\n' "$1" | head -n 1
}
source_of() {
    dpkg-query -W -f '${source:Package}=${source:Version}\n' "$1" | head -n 1
}

# cache_work_begin CACHE: prints a new work folder in CACHE, which the
# caller removes on every way out (at_exit rm -rf) unless it finishes it.
# What is built there is installed with DESTDIR=WORK/stage, so that it is
# built for its final folder and names no temporary one; the source packages
# it was built from are kept in WORK/stage/PREFIX/source for the release.
cache_work_begin() {
    mkdir -p "$1"
    cache_work=$(mktemp -d "$1/building.XXXXXX")
    chmod 755 "$cache_work"
    echo "$cache_work"
}

# cache_work_finish WORK PREFIX FILE: moves WORK/stagePREFIX to PREFIX in
# one step and removes WORK. A run beside this one may have got there first,
# which PREFIX/FILE existing shows.
cache_work_finish() {
    mv -T "$1/stage$2" "$2" 2>/dev/null || [ -f "$2/$3" ]
    rm -rf "$1"
}

# keep_source_packages FOLDER: copies the source packages in the current
# folder (their .dsc and the files it lists) into FOLDER/source.
keep_source_packages() {
    mkdir -p "$1/source"
    for dsc in *.dsc; do
        cp "$dsc" "$1/source/"
        sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]* [0-9]* //p' "$dsc" | while read -r file; do
            cp "$file" "$1/source/"
        done
    done
}

# prefix_maps CACHE FOLDER: compiler options that write paths below FOLDER
# (where a library is built), or below CACHE, relative to it into what they
# compile (MPFR's assertions name their source file): no name of the
# building machine's gets in. Of several matching maps GCC takes the last.
prefix_maps() {
    printf -- '-ffile-prefix-map=%s/= -ffile-prefix-map=%s/=' "$1" "$2"
}

# fetch_sources ROOT APT LOGS NAME=VERSION...: downloads the source packages
# named into the current folder, from the deb-src of the main Debian archive
# of this release that ROOT/tools/debian-mirror finds among the machine's apt
# sources. Its apt state lives in the folder APT, its logs in LOGS; the
# machine's apt sources and lists stay as they are.
fetch_sources() {
    fetch_root=$1
    fetch_apt=$2
    fetch_logs=$3
    shift 3
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    site=$("$fetch_root/tools/debian-mirror" "$codename") || return 1
    mkdir -p "$fetch_apt/sources.list.d" "$fetch_apt/lists/partial" "$fetch_apt/cache/archives/partial"
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    options=""
    [ -r "$keyring" ] && options="[signed-by=$keyring] "
    echo "deb-src $options$site $codename main" >"$fetch_apt/sources.list"
    logged "$fetch_logs/apt-update.log" private_apt "$fetch_apt" update || return 1
    # As root, apt downloads as its own user, who must be able to write here.
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
        chown _apt .
    fi
    if ! logged "$fetch_logs/apt-source.log" private_apt "$fetch_apt" source --only-source "$@"; then
        echo "The archive at $site has not got $* (the versions this machine has installed)." >&2
        echo "Upgrade the packages they belong to and run again." >&2
        return 1
    fi
}

# private_apt APT ARGUMENT...: apt-get with its sources, lists and cache in APT.
private_apt() {
    private_state=$1
    shift
    apt-get -q -o "Dir::Etc::SourceList=$private_state/sources.list" \
        -o "Dir::Etc::SourceParts=$private_state/sources.list.d" \
        -o "Dir::State::Lists=$private_state/lists" -o "Dir::Cache=$private_state/cache" "$@"
}
