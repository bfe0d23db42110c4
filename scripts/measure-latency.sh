#!/usr/bin/env bash
# Medians over N runs in Xvfb at 1920x1080: from the program's start to its visible full-screen
# window, and from a key press to the end of the process.
#   scripts/measure-latency.sh path/to/kelvo [runs]
set -euo pipefail
kelvo=${1:?usage: $0 path/to/kelvo [runs]}
runs=${2:-15}
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_CONFIG_HOME="$work/config"

now_us() { echo $(( $(date +%s%N) / 1000 )); }
median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do
  start=$(now_us)
  "$kelvo" & pid=$!
  until xdotool search --onlyvisible --name '^ScreenSaver.OWLSample$' >/dev/null 2>&1; do :; done
  shown=$(now_us)
  sleep 0.3
  pressed=$(now_us)
  xdotool key a
  wait "$pid"
  ended=$(now_us)
  echo "$(( (shown - start) / 1000 )) $(( (ended - pressed) / 1000 ))" >>"$work/times"
done
echo "start to visible window: $(cut -d' ' -f1 "$work/times" | median) ms (median of $runs)"
echo "key press to process end: $(cut -d' ' -f2 "$work/times" | median) ms (median of $runs)"
