#!/usr/bin/env bash
# Builds the game and starts it on the demo data set.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
exec ./build/app/ardensk "$@"
