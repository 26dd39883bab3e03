#!/usr/bin/env bash
# Builds the test programs named in scripts/tsan-tests.txt with
# ThreadSanitizer in their own folder (build-tsan) and runs the cases named
# there. A race report, like any failure, fails the run.
# Usage: scripts/test-tsan.sh [ctest arguments...]; a -R given here replaces
# the listed patterns, e.g. -R Loader runs only the matching cases of the
# listed programs.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

export SDL_VIDEODRIVER=offscreen
export ALSOFT_DRIVERS=null
# halt_on_error: the first report ends the test with a failure exit code.
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$root/scripts/tsan.supp}

targets=()
patterns=()
while read -r target pattern rest; do
  [[ -z "$target" || "$target" == \#* ]] && continue
  if [[ -z "$pattern" || -n "$rest" ]]; then
    echo "test-tsan.sh: scripts/tsan-tests.txt: expected 'target pattern', got '$target $pattern $rest'" >&2
    exit 2
  fi
  targets+=("$target")
  patterns+=("($pattern)")
done < scripts/tsan-tests.txt
if [[ ${#targets[@]} -eq 0 ]]; then
  echo "test-tsan.sh: no tests listed in scripts/tsan-tests.txt" >&2
  exit 2
fi
selection=$(IFS='|'; echo "${patterns[*]}")

cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZOR_TSAN=ON -DZOR_WERROR=ON -DZOR_TESTS=ON >/dev/null
cmake --build build-tsan -j "$jobs" --target "${targets[@]}"
# A line that matches no case is a mistake in the list, not an empty check.
for i in "${!patterns[@]}"; do
  if ! ctest --test-dir build-tsan -N -R "${patterns[$i]}" | grep -q '^Total Tests: [1-9]'; then
    echo "test-tsan.sh: no case of ${targets[$i]} matches ${patterns[$i]}" >&2
    exit 2
  fi
done
# This compiler's ThreadSanitizer cannot map its shadow memory when the
# kernel randomises addresses with more than 28 bits; the tests then run
# without address randomisation (inherited by the programs they start).
run=()
rnd_bits=$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 28)
if [[ "$rnd_bits" -gt 28 ]] && command -v setarch >/dev/null 2>&1; then
  run=(setarch "$(uname -m)" -R)
fi
"${run[@]}" ctest --test-dir build-tsan -j "$jobs" --output-on-failure --timeout 300 \
  --no-tests=error -R "$selection" "$@"
