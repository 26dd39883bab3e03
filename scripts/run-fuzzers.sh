#!/usr/bin/env bash
# Runs every fuzz target in BUILD/bin for SECONDS each, all at once, from the
# seed corpus in tests/fuzz/corpus/<target> when there is one. A crash or a
# sanitizer report in any of them fails the run.
# Usage: scripts/run-fuzzers.sh BUILD SECONDS
set -euo pipefail
build=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
pids=()
names=()
logs=$(mktemp -d)
for exe in "$build"/bin/fuzz_*; do
  name=$(basename "$exe")
  work=$(mktemp -d)
  seeds=()
  [[ -d "$root/tests/fuzz/corpus/$name" ]] && seeds=("$root/tests/fuzz/corpus/$name")
  "$exe" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 -artifact_prefix="$logs/$name-" \
    "$work" "${seeds[@]}" >"$logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: ok ($(grep -o 'stat::number_of_executed_units: [0-9]*' "$logs/${names[$i]}.log" || true))"
  else
    echo "fuzz ${names[$i]}: FAILED"
    tail -60 "$logs/${names[$i]}.log"
    status=1
  fi
done
echo "${#names[@]} fuzz targets run"
exit $status
