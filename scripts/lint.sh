#!/usr/bin/env bash
# Runs clang-tidy over the sources of build/check. A source that has passed with the same headers, in any clone, is
# skipped, so only what a change touched is looked at again.
set -euo pipefail
cd "$(dirname "$0")/.."

passed=${XDG_CACHE_HOME:-$HOME/.cache}/torvanel-lint/$(md5sum <.clang-tidy | cut -c1-12)
mkdir -p "$passed"

lint() {
    local source=$1 stamp
    # The source and every project header that the build saw it include.
    stamp=$passed/$(cat "$@" | md5sum | cut -c1-32)
    [[ -e $stamp ]] && return
    clang-tidy-19 -p build/check --quiet "$source" 2> >(grep -v ' generated\.$' >&2) && touch "$stamp"
}
export -f lint
export passed

ninja -C build/check -t deps |
    awk -v root="$PWD/" '
        /^[^ ]/ { if (files) print files; files = ""; next }
        { sub(/^ +/, ""); if (index($0, root) == 1) $0 = substr($0, length(root) + 1); sub(/^\.\.\/\.\.\//, "") }
        /^(src|tests|bench)\// { files = files ? files " " $0 : $0 }
        END { if (files) print files }' |
    sort -u | while read -r source headers; do [[ ! -f $source ]] || echo "$source${headers:+ $headers}"; done |
    xargs -r -P "$(nproc)" -L 1 bash -c 'lint "$@"' lint
