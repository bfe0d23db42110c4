#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a Release build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, each with its unit, integration and
# end-to-end tests (the end-to-end tests start their own Xvfb), the Windows build with its tests
# under Wine, then the fuzz targets briefly.
#   scripts/test.sh            everything
#   scripts/test.sh --quick    the daily loop: the Release build and its headless tests, without
#                              the X server, the package, the Windows build, ASan and the fuzzers
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test
source scripts/lib/builds.sh

if [[ "${1:-}" == "--quick" ]]; then
  configure_release
  cmake --build build-release -j "$JOBS"
  exec ctest --test-dir build-release --output-on-failure -j "$JOBS" -LE 'e2e|display|package'
fi
# The tree stays as clang-format writes it (scripts/check-format.sh --fix formats it).
scripts/check-format.sh

passed=0
# run_tests DIR [environment...]: the headless tests in parallel, then the end-to-end tests, which
# each run the real program in an X server of their own, two at a time.
run_tests() {
  local dir=$1
  shift
  env "$@" ctest --test-dir "$dir" --output-on-failure -j "$JOBS" -LE e2e | tee "$dir/ctest.log"
  env "$@" ctest --test-dir "$dir" --output-on-failure -j 2 -L e2e | tee -a "$dir/ctest.log"
  passed=$((passed + $(grep -c ' Passed ' "$dir/ctest.log")))
}

configure_release
cmake --build build-release -j "$JOBS"
run_tests build-release

# The Windows build and its tests under Wine, which compare with the Release build's programs.
scripts/build-windows.sh --test
ctest --test-dir build-windows --output-on-failure -j 2 | tee build-windows/ctest.log
passed=$((passed + $(grep -c ' Passed ' build-windows/ctest.log)))

build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_SANITIZE=ON -DKELVO_BENCH=OFF
run_tests build-asan ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1

tests/fuzz/run_fuzzers.sh build-fuzz 20

echo "kelvo tests: $passed passed, 0 failed"
