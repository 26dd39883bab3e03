#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in its
# own folder (build-asan) and runs them all; then builds the tests that use
# threads with ThreadSanitizer (build-tsan, scripts/test-tsan.sh) and runs
# them; then runs each fuzz target briefly when clang is installed. Any
# failure or sanitizer report fails the run.
# Usage: scripts/test.sh [ctest arguments...], e.g. scripts/test.sh -R Delegate
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

# Graphics and sound tests run headless: GL through EGL without a display,
# OpenAL on its null backend unless a test points it at a capture file.
export SDL_VIDEODRIVER=offscreen
export ALSOFT_DRIVERS=null
# intercept_tls_get_addr=0: this compiler's leak checker misreads the dynamic
# TLS of the GL driver's libraries on this C library and crashes at exit.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# use_registers=0: the leak checker's tracer can fault reading the registers of
# llvmpipe's worker threads at exit; stacks, globals and TLS are still scanned.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0:use_registers=0}

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZOR_SANITIZE=ON -DZOR_WERROR=ON -DZOR_TESTS=ON >/dev/null
cmake --build build-asan -j "$jobs"
ctest_log=build-asan/ctest-summary.log
ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 300 "$@" | tee "$ctest_log"

# A filtered run is for one test; the thread checks and the fuzzers belong to
# the full run.
if [[ $# -gt 0 ]]; then exit 0; fi
bash scripts/test-tsan.sh
if ! command -v clang++ >/dev/null 2>&1; then
  echo "test.sh: clang++ not found, fuzz targets skipped"
  exit 0
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DZOR_FUZZ=ON -DZOR_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"
bash scripts/run-fuzzers.sh build-fuzz "${ZOR_FUZZ_SECONDS:-20}"

# The unit-test summary again, so the run ends on CTest's own closing line.
grep -E '^[0-9]+% tests passed' "$ctest_log" | tail -n 1
