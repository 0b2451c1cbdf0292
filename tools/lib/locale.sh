# shellcheck shell=sh
# The German user locale the Windows program runs in under Wine, which takes
# it from the Unix one: a compiled copy of the tool's own, so that the
# machine needs none generated.

# german_locale FOLDER: compiles de_DE.UTF-8 into FOLDER unless it is there
# already, and makes it the locale of everything started after: LOCPATH
# and LANG exported, and every LC_ variable and LANGUAGE unset, since a
# caller's would win over LANG. Exits 1 if it cannot be compiled.
german_locale() {
    if [ ! -d "$1/de_DE.UTF-8" ]; then
        mkdir -p "$1"
        # A run beside this one may be compiling it at the same time.
        localedef -i de_DE -f UTF-8 "$1/de_DE.UTF-8" >/dev/null 2>&1 ||
            [ -d "$1/de_DE.UTF-8" ] || {
            echo "$(basename "$0"): localedef could not compile de_DE.UTF-8 (package locales)" >&2
            exit 1
        }
    fi
    LOCPATH=$1
    LANG=de_DE.UTF-8
    export LOCPATH LANG
    unset LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES \
        LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION LANGUAGE
}
