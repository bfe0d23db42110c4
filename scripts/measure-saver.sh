#!/usr/bin/env bash
# What the saver costs as a user meets it, beside popsquares in the same X server (Xvfb), at
# 640x480, 1920x1080 and 3840x2160: CPU milliseconds per second of the saver plus the X server,
# and of the saver itself, from /proc/PID/schedstat over a fixed window; start to the first
# dots on the screen and a key to the end of the process, both measured by an X client of this
# script's own (saver_probe); resident memory (VmRSS, VmHWM). Kelvo runs at its defaults, still
# (MoveSpeed 0, RotateSpeed 0) and at MoveSpeed 50; a second kelvo (another build, to compare
# with) runs the same cases beside it. A client that only draws a pixel at each refresh
# (refresh_floor) shows what any 60 Hz client costs on this machine. Each case runs RUNS times,
# the cases alternated; min / median / max are printed.
#   scripts/measure-saver.sh path/to/kelvo [runs] [seconds per run] [path/to/other/kelvo]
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

# Each case: name:program:settings:key or nokey.
cases=()
for program in "$KELVO" $other; do
  label=kelvo
  [[ "$program" == "$other" ]] && label="other kelvo"
  cases+=("$label defaults:$program:3 40 5:key" "$label still:$program:0 40 0:key"
          "$label MoveSpeed 50:$program:50 40 5:key")
done
cases+=("popsquares:$POPSQUARES::nokey" "refresh floor:$floor::nokey")
for size in 640x480 1920x1080 3840x2160; do
  start_xvfb "$size"
  for _ in $(seq "$runs"); do
    for i in "${!cases[@]}"; do
      IFS=: read -r name program values key <<<"${cases[$i]}"
      command=("$program")
      [[ "$program" == "$POPSQUARES" ]] && command+=(-root)
      # shellcheck disable=SC2086
      [[ -n "$values" ]] && settings $values
      "$probe" "$seconds" "$XVFB_PID" "$key" -- "${command[@]}" >>"$WORK/$size.$i" ||
        fail "$name at $size: the probe failed"
    done
  done
  stop_xvfb
  echo "== $size, $runs runs of $seconds s each: min / median / max"
  for i in "${!cases[@]}"; do
    IFS=: read -r name _ _ _ <<<"${cases[$i]}"
    f="$WORK/$size.$i"
    echo "$name: CPU $(summary "$f" 2) ms/s (itself $(summary "$f" 6)); first dots $(summary "$f" 1) ms;" \
         "key to end $(summary "$f" 5) ms; VmRSS $(summary "$f" 3) kB; VmHWM $(summary "$f" 4) kB"
  done
done
