#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a Release build and an
# AddressSanitizer + UndefinedBehaviorSanitizer build, each with its unit, integration and
# end-to-end tests (the end-to-end tests start their own Xvfb), then the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --test

werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
jobs=$(nproc)

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DKELVO_WERROR=$werror "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build build-release -DCMAKE_BUILD_TYPE=Release
ctest --test-dir build-release --output-on-failure -j "$jobs"

build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVO_SANITIZE=ON -DKELVO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

if [[ -x tests/fuzz/run_fuzzers.sh ]]; then
  tests/fuzz/run_fuzzers.sh build-fuzz 20
fi
