#!/usr/bin/env bash
# The program on the headless display (KELVO_DISPLAY=headless), as a user who has no screen runs
# it: the saver sleeps between frames at the display's refresh instead of drawing without pause,
# and SIGTERM ends it; the dialog waits, says nothing, and SIGTERM cancels it; both then die of
# the signal (143 to the shell). Each reports the processor time it took.
set -euo pipefail
KELVO=${1:?usage: $0 path/to/kelvo}
WORK=$(mktemp -d)
PID=""
cleanup() {
  [[ -n "$PID" ]] && kill -KILL "$PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
export XDG_CONFIG_HOME="$WORK/config"
PATIENCE=60

# asleep: the program waits in the kernel for its next refresh or a signal, as it does when it
# has nothing to draw; a program that draws without pause is seldom caught there.
asleep() { [[ "$(cat "/proc/$PID/wchan" 2>/dev/null)" == *poll* ]]; }
# cpu_ms: the processor time the program took so far.
cpu_ms() {
  local stat
  stat=$(cat "/proc/$PID/stat")
  read -r -a fields <<<"${stat##*) }"
  echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}

for mode in saver dialog; do
  args=()
  code=143  # killed by SIGTERM
  [[ "$mode" == dialog ]] && args=(/c)
  KELVO_DISPLAY=headless "$KELVO" "${args[@]}" >"$WORK/stdout" 2>"$WORK/stderr" &
  PID=$!
  deadline=$((SECONDS + PATIENCE))
  until asleep; do
    kill -0 "$PID" 2>/dev/null || fail "$mode: ended by itself: $(cat "$WORK/stderr")"
    ((SECONDS < deadline)) || fail "$mode: never waited; it took $(cpu_ms) ms of processor time"
    sleep 0.05
  done
  before=$(cpu_ms)
  sleep 1  # only for the figure
  used=$(($(cpu_ms) - before))
  kill -TERM "$PID"
  status=0
  wait "$PID" || status=$?
  PID=""
  ((status == code)) || fail "$mode: SIGTERM gave exit code $status, expected $code"
  [[ -z "$(cat "$WORK/stderr" "$WORK/stdout")" ]] || fail "$mode: it said: $(cat "$WORK/stderr" "$WORK/stdout")"
  echo "headless $mode: waited between frames, $used ms of processor time in a second; SIGTERM killed it"
done
