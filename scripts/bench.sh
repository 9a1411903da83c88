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
for program in build-bench/bench/*_bench; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program" --benchmark_counters_tabular=true "$@" || status=1
done
exit $status
