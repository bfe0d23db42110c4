#!/usr/bin/env bash
# The X server is killed while the program starts, at delays spread over its first 160 ms, the
# saver and the dialog in turn: every run ends either with the one line of the lost display and
# the mode's code (saver 0, dialog 1) or, when the server went before the program reached it,
# with the line that there is no display and code 2. Never a crash, Xlib's own exit or a word more.
# Another test's new X server takes a killed one's number at once, and the program, not connected
# yet, would reach that one: this test's servers have a network and a mount namespace of their own.
if [[ -z "${KELVO_OWN_X_NAMESPACE:-}" ]]; then
  mkdir -p /tmp/.X11-unix
  exec env KELVO_OWN_X_NAMESPACE=1 unshare $( ((EUID)) && echo --map-root-user) --net --mount \
    bash -c 'mount -t tmpfs -o mode=1777 none /tmp/.X11-unix && exec bash "$0" "$@"' "$0" "$@"
fi
source "$(dirname "$0")/reliability_lib.sh"
RUNS=${KELVO_START_KILL_RUNS:-120}
LOST="kelvo: the connection to the display was lost"
declare -A ended=()

for ((run = 0; run < RUNS; run++)); do
  delay_ms=$((run * 37 % 161))
  if ((run % 2)); then mode=dialog args=(/c) lost_code=1; else mode=saver args=() lost_code=0; fi
  start_xvfb 640x480
  start_kelvo "${args[@]}"
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$XVFB_PID"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  wait_exit
  said=$(cat "$WORK/stderr")
  if [[ "$said" == "$LOST" && "$EXIT_CODE" == "$lost_code" ]]; then
    outcome="lost display, code $EXIT_CODE"
  elif [[ "$said" == "kelvo: cannot open the display: "* && "$said" != *$'\n'* && "$EXIT_CODE" == 2 ]]; then
    outcome="no display yet, code 2"
  else
    fail "$mode killed after $delay_ms ms: exit code $EXIT_CODE, stderr '$said'"
  fi
  ended["$mode: $outcome"]=$((${ended["$mode: $outcome"]:-0} + 1))
done

for outcome in "${!ended[@]}"; do echo "${ended[$outcome]} x $outcome"; done | sort -k3
echo "X server killed during start-up: all $RUNS runs ended cleanly"
