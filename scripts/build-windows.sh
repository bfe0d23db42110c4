#!/usr/bin/env bash
# Builds the Windows screen saver build-windows/kelvo.scr with MinGW-w64, installing what is
# missing first (with --test also Wine and what its tests need).
#   scripts/build-windows.sh           the program
#   scripts/build-windows.sh --test    the program and its tests under Wine, and the programs of the
#                                      Linux Release build (build-release) they compare with
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --windows ${1:+"$1"}
source scripts/lib/builds.sh
tests=OFF
[[ "${1:-}" == "--test" ]] && tests=ON

if [[ "$tests" == ON ]]; then
  scripts/install-deps.sh --test
  configure_release
  cmake --build build-release -j "$JOBS" --target kelvo draw_frames
fi

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DKELVO_WERROR=$KELVO_WERROR -DKELVO_TESTS=$tests -DKELVO_BENCH=OFF >/dev/null
cmake --build build-windows -j "$JOBS"
cp build-windows/shell/kelvo.scr build-windows/kelvo.scr
echo "built build-windows/kelvo.scr"
