#!/bin/sh
# Builds the fuzz targets with clang into BUILD_DIR and runs each for SECONDS seconds.
# Usage: tests/fuzz/run_fuzzers.sh BUILD_DIR [SECONDS]
set -eu

if [ $# -lt 1 ]; then
  echo "usage: $0 BUILD_DIR [SECONDS]" >&2
  exit 2
fi
build=$1
seconds=${2:-60}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
fuzz_dir=$source_dir/tests/fuzz

# The whole tree is built with the sanitizers, so that any library a fuzz target links matches it.
CXX=clang++ cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVO_FUZZ=ON -DKELVO_SANITIZE=ON -DKELVO_TESTS=OFF -DKELVO_BENCH=OFF
ninja -C "$build" kelvo_fuzzers

status=0
for target in "$build"/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus=$build/fuzz-corpus/$name
  mkdir -p "$corpus"
  set -- -max_total_time="$seconds" -print_final_stats=1
  if [ -f "$fuzz_dir/$name.dict" ]; then set -- "$@" -dict="$fuzz_dir/$name.dict"; fi
  echo "== $name for ${seconds}s"
  "$target" "$@" "$corpus" || status=1
done
exit $status
