#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for SECONDS
# (default 600), in parallel: fuzz.sh [SECONDS].
#   ARDENSK_FUZZ_JOBS   targets run at once (default: all of them)
#   ARDENSK_FUZZ_BUILD  the build folder (default: build-fuzz)
# Each target keeps its corpus in <build>/corpus/<target>, starting from
# the seeds made from the demo game folder, and writes what it finds to
# <build>/findings/<target>/. Ends non-zero when any target found a
# crash, a sanitizer report, a timeout or an out-of-memory.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
root=$PWD/${ARDENSK_FUZZ_BUILD:-build-fuzz}

# The seeds come from the demo game folder the normal build lays out.
[ -d build/app/game/Data/databases ] || bash scripts/build.sh build
cmake -S . -B "$root" -G Ninja -DARDENSK_FUZZ=ON -DARDENSK_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root" --parallel "$(nproc)"

rm -rf "$root/seeds"
"$root/tests/fuzz/fuzz_seeds" "$root/seeds"
mkdir -p "$root/logs"
# Each target's scratch files, swept after the run.
export ARDENSK_FUZZ_SCRATCH=$root/scratch
rm -rf "$ARDENSK_FUZZ_SCRATCH" && mkdir -p "$ARDENSK_FUZZ_SCRATCH"
findings=$root/findings
echo "Fuzzing each target for ${seconds}s; findings go to $findings/<target>/"

run_target() {
  local target=$1 seconds=$2 root=$3
  local corpus=$root/corpus/$target findings=$root/findings/$target
  mkdir -p "$corpus" "$findings"
  # Inputs may be as large as the largest seed (a whole scenario database is
  # 10 MB), and a target of large files mutates them at full length from the
  # start; one read of a database under the sanitizers takes tens of
  # milliseconds.
  local max_len
  max_len=$(find "$root/seeds/$target" -type f -printf '%s\n' | sort -n | tail -1)
  [ "${max_len:-0}" -ge 4096 ] || max_len=4096
  local length_options=(-max_len="$max_len")
  [ "$max_len" -le 65536 ] || length_options+=(-len_control=0)
  if ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$root/tests/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 "${length_options[@]}" \
      -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$root/seeds/$target" \
      >"$root/logs/$target.log" 2>&1; then
    echo "$target: $(grep -E '^stat::number_of_executed_units' "$root/logs/$target.log" | awk '{print $2}') runs," \
      "$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$root/logs/$target.log" | tail -1)"
  else
    echo "$target: FAILED, see $root/logs/$target.log and $findings/"
    return 1
  fi
}
export -f run_target

targets=$(cd "$root/tests/fuzz" && ls -- *_fuzz)
status=0
printf '%s\n' $targets | xargs -P "${ARDENSK_FUZZ_JOBS:-$(echo $targets | wc -w)}" -I{} \
  bash -c 'run_target "$@"' _ {} "$seconds" "$root" || status=1
rm -rf "$ARDENSK_FUZZ_SCRATCH"
if [ $status -ne 0 ] || [ -n "$(find "$findings" -type f -print -quit)" ]; then
  echo "Fuzzing found faults; the inputs are in $findings"
  exit 1
fi
echo "Fuzzing found nothing."
