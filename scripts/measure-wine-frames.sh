#!/usr/bin/env bash
# The Windows build's frame clock under Wine in Xvfb (which composes nothing, so the timed wait
# paces the frames): the intervals between the message loop's waits for the refresh with nothing
# drawn (scripts/measure/refresh_intervals.cpp), their median and how far the extremes lie from
# it, RUNS times of WAITS waits.
#   scripts/measure-wine-frames.sh [RUNS] [WAITS]     (after scripts/build-windows.sh --test)
set -euo pipefail
cd "$(dirname "$0")/.."
probe=build-windows/tests/wine/refresh_intervals.exe
[[ -f "$probe" ]] || { echo "no $probe: scripts/build-windows.sh --test builds it" >&2; exit 1; }
runs=${1:-3} waits=${2:-300}
source tests/wine/wine_lib.sh build-windows/kelvo.scr
start_xvfb 1024x768
start_wine
for _ in $(seq "$runs"); do
  "$WINE" "$probe" "$waits" >"$WORK/intervals.txt"
  tr -d '\r' <"$WORK/intervals.txt"
done
