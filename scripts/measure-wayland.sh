#!/usr/bin/env bash
# What the saver costs natively on Wayland against X, at 1920x1080: CPU milliseconds per second
# of the saver plus its display server (every thread of both, from their schedstat) over a fixed
# window, the saver's own share beside it; on X in Xvfb (the sdl backend), natively in headless
# sway with the pixman renderer (the wayland backend), and sway with no client at all, whose own
# frame timer is the floor there. Each case runs RUNS times, alternated; min / median / max. A
# second kelvo (another build, to compare with) runs natively in sway too, in the same alternation.
#   scripts/measure-wayland.sh path/to/kelvo [runs] [seconds per run] [path/to/other/kelvo]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" --test
source "$here/lib/x_session.sh"
source "$here/lib/sway_session.sh"
runs=${2:-5}
seconds=${3:-5}
other=${4:-}
[[ -z "$other" || -x "$other" ]] || fail "$other is not a program"
size=1920x1080

# cpu_ns PID...: nanoseconds on a processor so far of every thread of those processes and of
# their children.
cpu_ns() {
  local pid total=0 child
  for pid in "$@"; do
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do total=$((total + $(cpu_ns "$child"))); done
    total=$((total + $(cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')))
  done
  echo "$total"
}

# measure SERVER_PID [CLIENT_PID]: "ALL OWN" in ms per second over the window.
measure() {
  local server=$1 client=${2:-} a0 c0 a1 c1
  a0=$(cpu_ns "$server" $client)
  c0=$([[ -n "$client" ]] && cpu_ns "$client" || echo 0)
  sleep "$seconds"
  a1=$(cpu_ns "$server" $client)
  c1=$([[ -n "$client" ]] && cpu_ns "$client" || echo 0)
  printf "%d.%02d %d.%02d\n" $(((a1 - a0) / seconds / 1000000)) $((((a1 - a0) / seconds / 10000) % 100)) \
    $(((c1 - c0) / seconds / 1000000)) $((((c1 - c0) / seconds / 10000) % 100))
}

x_case() {
  start_xvfb "$size"
  start_kelvo
  wait_readout
  measure "$XVFB_PID" "$KELVO_PID" >>"$WORK/x"
  kill "$KELVO_PID"; wait_exit
  stop_xvfb
}

wayland_case() {  # PROGRAM RESULTS
  start_sway "$size"
  KELVO=$1 start_kelvo
  wait_readout
  measure "$SWAY_PID" "$KELVO_PID" >>"$WORK/$2"
  kill "$KELVO_PID"; wait_exit
  measure "$SWAY_PID" >>"$WORK/sway-alone"
  stop_sway
}

summary() {  # FILE COLUMN
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

for ((run = 0; run < runs; ++run)); do
  x_case
  wayland_case "$KELVO" wayland
  [[ -z "$other" ]] || wayland_case "$other" other
done
echo "CPU ms per second at $size, min / median / max of $runs runs of $seconds s"
echo "  X (Xvfb), saver and server:        $(summary "$WORK/x" 1)   saver alone: $(summary "$WORK/x" 2)"
echo "  Wayland (sway), saver and server:  $(summary "$WORK/wayland" 1)   saver alone: $(summary "$WORK/wayland" 2)"
[[ -z "$other" ]] ||
  echo "  other kelvo in sway:               $(summary "$WORK/other" 1)   saver alone: $(summary "$WORK/other" 2)"
echo "  sway with no client:               $(summary "$WORK/sway-alone" 1)"
