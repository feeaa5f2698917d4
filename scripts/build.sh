#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing and builds; everything, unless targets are named.
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
scripts/install.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
cmake --build --preset "$preset" --target "${@:-all}"
