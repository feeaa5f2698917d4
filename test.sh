#!/usr/bin/env bash
# Installs what is missing, builds under the sanitizers, checks format and lint, and runs every test.
# Arguments go to CTest, such as -R Lifecycle.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh check
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror
scripts/lint.sh
ctest --preset check --parallel "$(nproc)" "$@"
