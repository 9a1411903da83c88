#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer.
# Pass --no-sanitizers to skip the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

bash scripts/build.sh build
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

if [ "${1:-}" != "--no-sanitizers" ]; then
  bash scripts/build.sh build-sanitize -DARDENSK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions="$PWD/tests/lsan_suppressions.txt" UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)"
fi
