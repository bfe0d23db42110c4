#!/usr/bin/env bash
# What the saver costs as a user meets it, beside popsquares in the same X server (Xvfb), at
# 640x480, 1920x1080 and 3840x2160: CPU milliseconds per second of the saver plus the X server,
# and of the saver itself, from the schedstat of every thread of both over a fixed window; start
# to the first dots on the screen and a key to the end of the process, both measured by an X
# client of this script's own (saver_probe); resident memory (VmRSS, VmHWM); the time of the
# saver's own frame (AnimateFrame, from entry to return, by perf's uprobes, after the CPU window
# so that the probes cost it nothing). Kelvo runs at its defaults, still (MoveSpeed 0,
# RotateSpeed 0) and at MoveSpeed 50; a second kelvo (another build, to compare with) runs the
# same cases beside it. Two floors show what any 60 Hz client costs on this machine: a client
# that only draws a pixel at each refresh (refresh_floor), and one that puts a one-pixel X
# shared-memory image at each refresh (shared_image_floor), as the saver presents. Each case runs
# RUNS times, the cases alternated; min / median / max are printed, and per size the ratio of
# the medians to each floor. A third floor shows what any program that shows its picture through
# SDL takes from its start to its first dots (sdl_start_floor): loading SDL and starting its video.
#   [WARM_UP=SECONDS] scripts/measure-saver.sh path/to/kelvo [runs] [seconds per run] [path/to/other/kelvo]
# WARM_UP (1.5 s by default) is the wait before each window: 25 s shows the steady state, once the
# kernel has merged the saver's pixels into large pages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" --measure
source "$here/lib/x_session.sh"
runs=${2:-5}
seconds=${3:-3}
other=${4:-}
[[ -z "$other" || -x "$other" ]] || fail "$other is not a program"
POPSQUARES=/usr/libexec/xscreensaver/popsquares
[[ -x "$POPSQUARES" ]] || fail "$POPSQUARES is missing (package xscreensaver-data)"

probe="$WORK/saver_probe"
g++ -O2 -o "$probe" "$here/measure/saver_probe.cpp" -lX11 -lXtst || fail "cannot build saver_probe"
floor="$WORK/refresh_floor"
g++ -O2 -o "$floor" "$here/measure/refresh_floor.cpp" -lX11 || fail "cannot build refresh_floor"
shm_floor="$WORK/shared_image_floor"
g++ -O2 -o "$shm_floor" "$here/measure/shared_image_floor.cpp" -lX11 -lXext ||
  fail "cannot build shared_image_floor"
sdl_floor="$WORK/sdl_start_floor"
# shellcheck disable=SC2046
g++ -O2 -o "$sdl_floor" "$here/measure/sdl_start_floor.cpp" $(pkg-config --cflags --libs sdl2) ||
  fail "cannot build sdl_start_floor"

# The frame's time needs uprobes: root and the kernel's trace file system.
if [[ "$(id -u)" -eq 0 ]] && command -v perf >/dev/null; then
  [[ -e /sys/kernel/tracing/uprobe_events ]] || mount -t tracefs nodev /sys/kernel/tracing 2>/dev/null || true
fi
# frame_probe PROGRAM GROUP: an entry and a return probe on its AnimateFrame, GROUP:GROUP and
# GROUP:GROUP__return (an event's name must be unique across groups).
probe_groups=()
frame_probe() {
  probe_groups+=("$2")
  perf probe -q --no-demangle -x "$1" --add "$2:$2=_ZN14TDotTimeWindow12AnimateFrameEv" 2>/dev/null &&
    perf probe -q --no-demangle -x "$1" --add "$2:$2=_ZN14TDotTimeWindow12AnimateFrameEv%return" 2>/dev/null
}
remove_frame_probes() {
  for group in "${probe_groups[@]}"; do perf probe -q -d "$group:*" 2>/dev/null || true; done
}
trap 'remove_frame_probes; cleanup' EXIT

# settings MOVE ANGLE ROTATE: the saver's CONTROL.INI.
settings() {
  mkdir -p "$XDG_CONFIG_HOME/kelvo"
  printf '[Screen Saver.Kelvo]\r\nMoveSpeed=%s\r\nAngle=%s\r\nRotateSpeed=%s\r\n' "$1" "$2" "$3" \
    >"$XDG_CONFIG_HOME/kelvo/CONTROL.INI"
}

# summary FILE COLUMN: min / median / max of one column.
summary() {
  cut -d' ' -f"$2" "$1" | sort -n |
    awk '{a[NR]=$1} END{if (a[1] < 0) {print "-"; exit} printf "%s / %s / %s", a[1], a[int((NR+1)/2)], a[NR]}'
}

# median FILE COLUMN
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

# frame_times FILE: min / median / max of the frames' times over all runs, in microseconds, and
# the 10th and 90th percentiles.
frame_times() {
  [[ -s "$1" ]] || { echo "-"; return; }
  sort -n "$1" | awk '{a[NR]=$1} END{printf "%.0f / %.0f / %.0f us (p10-p90 %.0f-%.0f, %d frames)",
    a[1], a[int((NR+1)/2)], a[NR], a[int(NR*0.1)+1], a[int(NR*0.9)], NR}'
}

# Each case: name:program:settings:key or nokey:probe group of its frame or none.
cases=()
for program in "$KELVO" $other; do
  label=kelvo
  group=none
  [[ "$program" == "$other" ]] && label="other kelvo"
  frame_probe "$program" "kelvo$$${#probe_groups[@]}" && group=${probe_groups[-1]}
  [[ "$group" != none ]] || echo "No frame times for $program: they need root and perf's uprobes." >&2
  cases+=("$label defaults:$program:3 40 5:key:$group" "$label still:$program:0 40 0:key:$group"
          "$label MoveSpeed 50:$program:50 40 5:key:$group")
done
cases+=("popsquares:$POPSQUARES::nokey:none" "SDL start floor:$sdl_floor::nokey:none"
       "refresh floor:$floor::nokey:none"
        "shared-image floor:$shm_floor::nokey:none")
for size in 640x480 1920x1080 3840x2160; do
  start_xvfb "$size"
  for _ in $(seq "$runs"); do
    for i in "${!cases[@]}"; do
      IFS=: read -r name program values key group <<<"${cases[$i]}"
      command=("$program")
      [[ "$program" == "$POPSQUARES" ]] && command+=(-root)
      # shellcheck disable=SC2086
      [[ -n "$values" ]] && settings $values
      then=()
      [[ "$group" != none ]] &&
        then=(--then "perf record -q -o $WORK/perf.data -e $group:$group -e $group:${group}__return -p %p -- sleep 1")
      "$probe" "$seconds" "$XVFB_PID" "$key" "${then[@]}" -- "${command[@]}" >>"$WORK/$size.$i" ||
        fail "$name at $size: the probe failed"
      if [[ "$group" != none ]]; then
        # Entry and return in turn: each return's time less the entry's before it.
        perf script -i "$WORK/perf.data" -F time,event 2>/dev/null >"$WORK/perf.txt" || true
        awk '{t=$1+0} /__return/{if (start) printf "%.1f\n", (t-start)*1e6; start=0; next} {start=t}' \
          "$WORK/perf.txt" >>"$WORK/$size.$i.frames"
      fi
    done
  done
  stop_xvfb
  echo "== $size, $runs runs of $seconds s each: min / median / max"
  for i in "${!cases[@]}"; do
    IFS=: read -r name _ _ _ <<<"${cases[$i]}"
    f="$WORK/$size.$i"
    echo "$name: CPU $(summary "$f" 2) ms/s (itself $(summary "$f" 6)); first dots $(summary "$f" 1) ms;" \
         "key to end $(summary "$f" 5) ms; VmRSS $(summary "$f" 3) kB; VmHWM $(summary "$f" 4) kB"
    [[ -e "$f.frames" || "${cases[$i]}" == *:key:kelvo* ]] && echo "  its frame: $(frame_times "$f.frames")"
  done
  floors=("$WORK/$size.$((${#cases[@]} - 2))" "$WORK/$size.$((${#cases[@]} - 1))")
  for i in "${!cases[@]}"; do
    IFS=: read -r name _ _ _ <<<"${cases[$i]}"
    [[ "$name" == *floor ]] && continue
    echo "$name: $(awk -v c="$(median "$WORK/$size.$i" 2)" -v a="$(median "${floors[0]}" 2)" \
      -v b="$(median "${floors[1]}" 2)" 'BEGIN{printf "%.2fx the refresh floor, %.2fx the shared-image floor", c/a, c/b}')"
  done
done
