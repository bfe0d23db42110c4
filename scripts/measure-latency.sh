#!/usr/bin/env bash
# Medians over N runs in Xvfb at 1920x1080: from the program's start to its visible full-screen
# window, and from a key press to the end of the process.
#   scripts/measure-latency.sh path/to/kelvo [runs]
source "$(dirname "$0")/../tests/e2e/lib.sh"
runs=${2:-15}
start_xvfb 1920x1080

now_us() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do
  start=$(now_us)
  start_kelvo
  until xdotool search --onlyvisible --name "^$SAVER_WINDOW\$" >/dev/null 2>&1; do :; done
  shown=$(now_us)
  sleep 0.3
  pressed=$(now_us)
  xdotool key a
  wait "$KELVO_PID"
  ended=$(now_us)
  KELVO_PID=""
  echo "$(( (shown - start) / 1000 )) $(( (ended - pressed) / 1000 ))" >>"$WORK/times"
done
echo "start to visible window: $(cut -d' ' -f1 "$WORK/times" | median) ms (median of $runs)"
echo "key press to process end: $(cut -d' ' -f2 "$WORK/times" | median) ms (median of $runs)"
