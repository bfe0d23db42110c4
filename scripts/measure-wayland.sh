#!/usr/bin/env bash
# What the saver costs natively on Wayland against X, at 1920x1080: CPU milliseconds per second
# of the saver plus its display server (every thread of both, from their schedstat) over a fixed
# window, the saver's own share beside it; on X in Xvfb (the sdl backend), natively in headless
# sway with the pixman renderer (the wayland backend, as overlays and as full-screen windows),
# and sway with no client at all, whose own frame timer is its idle cost. Floors show what any
# 60 Hz client costs on each: in Xvfb, shared_image_floor (a one-pixel X shared-memory image at
# each refresh, as the saver presents); in sway, wayland_shm_floor (one pixel changed and damaged
# in a shared-memory buffer at each frame callback), as an overlay and as a full-screen window.
# Each case runs RUNS times, alternated; min / median / max, then each saver's cost above its
# floor. A second kelvo (another build, to compare with) runs natively in sway too, in the same
# alternation.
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

# The floor clients, the Wayland one with its protocols' code from the XML the build uses.
shm_floor="$WORK/shared_image_floor"
g++ -O2 -o "$shm_floor" "$here/measure/shared_image_floor.cpp" -lX11 -lXext ||
  fail "cannot build shared_image_floor"
protocols=$(pkg-config --variable=pkgdatadir wayland-protocols)
layer_shell=$(printf '%s\n' /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable/wlr-layer-shell-unstable-v1.xml |
  sort -V | sed -n '$p')
[[ -f "$layer_shell" ]] || fail "wlr-layer-shell-unstable-v1.xml is missing: scripts/install-deps.sh installs it"
for xml in "$protocols/stable/xdg-shell/xdg-shell.xml" "$layer_shell"; do
  name=$(basename "$xml" .xml)
  wayland-scanner client-header "$xml" "$WORK/$name-client-protocol.h"
  wayland-scanner private-code "$xml" "$WORK/$name-protocol.c"
  gcc -O2 -c -o "$WORK/$name-protocol.o" "$WORK/$name-protocol.c"
done
wl_floor="$WORK/wayland_shm_floor"
g++ -O2 -I"$WORK" -o "$wl_floor" "$here/measure/wayland_shm_floor.cpp" "$WORK"/*-protocol.o -lwayland-client ||
  fail "cannot build wayland_shm_floor"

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
  "$shm_floor" &
  local floor=$!
  measure "$XVFB_PID" "$floor" >>"$WORK/x-floor"
  kill "$floor"; wait "$floor" || true
  stop_xvfb
}

wayland_case() {  # PROGRAM RESULTS [KELVO_DISPLAY]
  start_sway "$size"
  KELVO=$1 KELVO_DISPLAY=${3:-wayland} start_kelvo
  wait_readout
  measure "$SWAY_PID" "$KELVO_PID" >>"$WORK/$2"
  kill "$KELVO_PID"; wait_exit
  [[ "$2" != wayland ]] || measure "$SWAY_PID" >>"$WORK/sway-alone"
  stop_sway
}

floor_shown() { screenshot "$WORK/floor.png" && covered "$WORK/floor.png" "$SCREEN"; }

floor_case() {  # overlay|fullscreen
  start_sway "$size"
  "$wl_floor" "$1" &
  local floor=$!
  wait_until "the floor client covers nothing" floor_shown
  measure "$SWAY_PID" "$floor" >>"$WORK/floor-$1"
  kill "$floor"; wait "$floor" || true
  stop_sway
}

summary() {  # FILE COLUMN
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

# above CASE FLOOR: the case's median less its floor's, both saver and server.
above() {
  awk -v a="$(summary "$WORK/$1" 1 | cut -d' ' -f3)" -v b="$(summary "$WORK/$2" 1 | cut -d' ' -f3)" \
    'BEGIN { printf "%.2f", a - b }'
}

for ((run = 0; run < runs; ++run)); do
  x_case
  wayland_case "$KELVO" wayland
  wayland_case "$KELVO" fullscreen wayland:fullscreen
  [[ -z "$other" ]] || wayland_case "$other" other
  floor_case overlay
  floor_case fullscreen
done
echo "CPU ms per second at $size, min / median / max of $runs runs of $seconds s"
echo "  X (Xvfb), saver and server:           $(summary "$WORK/x" 1)   saver alone: $(summary "$WORK/x" 2)"
echo "  Wayland (sway), saver and server:     $(summary "$WORK/wayland" 1)   saver alone: $(summary "$WORK/wayland" 2)"
echo "  the same as full-screen windows:      $(summary "$WORK/fullscreen" 1)   saver alone: $(summary "$WORK/fullscreen" 2)"
[[ -z "$other" ]] ||
  echo "  other kelvo in sway:                  $(summary "$WORK/other" 1)   saver alone: $(summary "$WORK/other" 2)"
echo "  sway with no client:                  $(summary "$WORK/sway-alone" 1)"
echo "  floor in Xvfb, client and server:     $(summary "$WORK/x-floor" 1)   client alone: $(summary "$WORK/x-floor" 2)"
echo "  floor in sway, overlay:               $(summary "$WORK/floor-overlay" 1)   client alone: $(summary "$WORK/floor-overlay" 2)"
echo "  floor in sway, full-screen window:    $(summary "$WORK/floor-fullscreen" 1)   client alone: $(summary "$WORK/floor-fullscreen" 2)"
echo "  above the floor (medians): X $(above x x-floor), Wayland overlay $(above wayland floor-overlay)," \
  "full-screen window $(above fullscreen floor-fullscreen)"
