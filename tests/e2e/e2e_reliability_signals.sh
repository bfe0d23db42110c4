#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the saver as input does (exit code 0) and cancel the settings
# dialog, even with an edited box (exit code 1, CONTROL.INI byte for byte), without a word on
# stderr, also while the X server has stopped answering and the program may wait in a round trip
# that never ends; each says how long the ending took. A signal that the program was started with
# ignored (nohup) stays so.
source "$(dirname "$0")/reliability_lib.sh"
start_xvfb 1024x768
mkdir -p "$(dirname "$INI")"
printf '[Screen Saver.Kelvo]\r\nMoveSpeed=4\r\nAngle=30\r\nRotateSpeed=6\r\n' >"$INI"
cp "$INI" "$WORK/before.ini"

# signal_ends SIGNAL CODE WHAT: the signal ends the running program with CODE.
signal_ends() {
  local sent
  sent=$(now_ms)
  kill -"$1" "$KELVO_PID"
  ends_with "$sent" "$2" "$3"
  said "" "$3"
  cmp -s "$INI" "$WORK/before.ini" || fail "$3 changed CONTROL.INI"
  echo "$3: ended with $2 after $ENDED_AFTER_MS ms"
}

for signal in TERM INT HUP; do
  start_saver
  signal_ends "$signal" 0 "SIG$signal to the saver"
  start_edited_dialog
  signal_ends "$signal" 1 "SIG$signal to the dialog"
done

start_saver
kill -STOP "$XVFB_PID"
signal_ends TERM 0 "SIGTERM to the saver, X server stopped"
kill -CONT "$XVFB_PID"
start_edited_dialog
kill -STOP "$XVFB_PID"
signal_ends TERM 1 "SIGTERM to the dialog, X server stopped"
kill -CONT "$XVFB_PID"

trap '' HUP
start_saver
report_signal HUP
kill -HUP "$KELVO_PID"
wait_frames 2
still_running || fail "SIGHUP ended a saver started with it ignored"
signal_ends TERM 0 "SIGTERM after an ignored SIGHUP"

echo "signals: all cases passed"
