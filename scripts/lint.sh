#!/usr/bin/env bash
# lint.sh [FOLDER...]: runs clang-tidy over the sources that build/check has compiled, or over those below the given
# folders, JOBS at a time. A source that has passed with the same headers, in any clone, is skipped, so only what a
# change touched is looked at again.
set -euo pipefail
cd "$(dirname "$0")/.."

passed=${XDG_CACHE_HOME:-$HOME/.cache}/torvanel-lint/$(md5sum <.clang-tidy | cut -c1-12)
mkdir -p "$passed"

# One line for each source: its name, and then the project's headers that the build saw it include.
list_sources() {
    ninja -C build/check -t deps | awk -v root="$PWD/" '
        function flush() { if (source) print source headers; source = headers = "" }
        /^[^ ]/ { flush(); next }
        # The compiler may have been given paths relative to the build folder, two below the root.
        index($1, root) == 1 { file = substr($1, length(root) + 1) }
        index($1, root) != 1 { if (substr($1, 1, 6) != "../../") next; file = substr($1, 7) }
        file ~ /^(src|tests|bench)\/.*\.cpp$/ { source = file }
        file ~ /^(src|tests|bench)\/.*\.h$/ { headers = headers " " file }
        END { flush() }'
}

lint() {
    local source=$1 stamp findings
    [[ -f $source ]] || return 0 # The build remembers sources that have been deleted.
    stamp=$passed/$(cat "$@" | md5sum | cut -c1-32)
    [[ ! -e $stamp ]] || return 0
    if ! findings=$(clang-tidy-19 -p build/check --quiet "$source" 2>&1); then
        grep -v ' generated\.$' <<<"$findings" >&2
        return 1
    fi
    touch "$stamp"
}
export -f lint
export passed

folders=$(IFS='|' && echo "$*")
if ! sources=$(list_sources | grep -E "^($folders)" | sort -u); then
    echo "lint.sh: nothing to look at; run scripts/build.sh check first" >&2
    exit 1
fi
xargs -P "${JOBS:-$(nproc)}" -L 1 bash -c 'lint "$@"' lint <<<"$sources"
