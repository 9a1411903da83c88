#!/usr/bin/env bash
# Builds the game in Release and runs every benchmark in bench/, printing
# each figure. Extra arguments go to every benchmark program (for example
# --benchmark_filter=Read).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

bash scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DARDENSK_BENCHMARKS=ON
export QT_QPA_PLATFORM=offscreen
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for program in build-bench/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_counters_tabular=true "$@" | tee "$log" || status=1
  # A benchmark that stops with an error still ends its program with 0.
  if grep -qE 'ERROR OCCURRED|"error_occurred": true' "$log"; then
    echo "!! $(basename "$program") stopped with an error" >&2
    status=1
  fi
done
exit $status
