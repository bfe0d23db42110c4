#!/usr/bin/env bash
# The running saver's frame clock in Xvfb, at its defaults: the intervals between its presents
# (one writev to the X server each, timed by perf's tracepoint on it, which does not stop the
# program), their median and spread and the share within 0.5 ms of the median; then the system
# calls a frame (strace -c, which slows the calls it counts, so it runs after), with those that
# failed, such as reads that found nothing. Run as root.
#   scripts/measure-frames.sh path/to/kelvo [seconds] [WIDTHxHEIGHT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/install-deps.sh" --measure
source "$here/lib/x_session.sh"
seconds=${2:-5}
size=${3:-1920x1080}
[[ "$(id -u)" -eq 0 ]] || fail "perf's tracepoints need root"

start_xvfb "$size"
start_kelvo
wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
wait_readout
perf record -q -e syscalls:sys_enter_writev -p "$KELVO_PID" -o "$WORK/presents.data" -- \
  sleep "$seconds" >/dev/null 2>&1
perf script -i "$WORK/presents.data" 2>/dev/null |
  awk '{ t = $4; sub(":", "", t); if (last) printf "%.3f\n", (t - last) * 1000; last = t }' |
  sort -n >"$WORK/intervals"
awk '{ a[NR] = $1 } END {
  m = a[int((NR + 1) / 2)]
  for (i = 1; i <= NR; ++i) near += (a[i] - m <= 0.5 && m - a[i] <= 0.5)
  printf "%d intervals: median %.3f ms, p1-p99 %.3f-%.3f, min %.3f, max %.3f; %.1f%% within 0.5 ms of the median\n",
    NR, m, a[int(NR * 0.01) + 1], a[int(NR * 0.99)], a[1], a[NR], 100 * near / NR }' "$WORK/intervals"

timeout -s INT "$seconds" strace -f -c -p "$KELVO_PID" -o "$WORK/calls" 2>/dev/null || true
awk '$NF == "writev" { frames = $4 } { line[NR] = $0 } END {
  printf "system calls a frame (%d frames):", frames
  for (i = 1; i <= NR; ++i) {
    n = split(line[i], f)
    if (f[n] ~ /^[a-z_0-9]+$/ && f[n] != "total" && f[4] ~ /^[0-9]+$/)
      printf " %s %.2f%s", f[n], f[4] / frames, f[5] ~ /^[0-9]+$/ ? sprintf(" (%.2f failed)", f[5] / frames) : ""
  }
  print "" }' "$WORK/calls"
