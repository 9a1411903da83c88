#!/usr/bin/env bash
# Builds the game and runs every test: once in a normal build, then again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz
# target for a few seconds on its seeds (when clang is present).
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

# A reader that fails on its own seeds fails the build.
if command -v clang++ >/dev/null &&
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined -o /dev/null - 2>/dev/null; then
  bash scripts/fuzz.sh 10
else
  echo "Skipping the short fuzz run: clang++ with libFuzzer and the sanitizers is not installed."
fi
