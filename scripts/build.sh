#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [cmake options...]
# ARDENSK_JOBS limits the parallel compile jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$1
# The cache keys on paths below the checkout, so clones in other folders share it.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
shift
cmake -S . -B "$folder" -G Ninja -DARDENSK_WERROR=ON "$@" >/dev/null
cmake --build "$folder" --parallel "${ARDENSK_JOBS:-$(nproc)}"
