#!/usr/bin/env bash
# The X server dies, or shuts down, under the saver and under the settings dialog with an edited
# box: the program ends, saying how long it took, with one line on stderr, the saver with exit code 0, the
# dialog with exit code 1 and CONTROL.INI byte for byte.
source "$(dirname "$0")/reliability_lib.sh"
mkdir -p "$(dirname "$INI")"
printf '[Screen Saver.Kelvo]\nMoveSpeed=4\nAngle=30\nRotateSpeed=6\n' >"$INI"
cp "$INI" "$WORK/before.ini"

# server_goes SIGNAL CODE WHAT: the X server is sent the signal; the program ends with CODE.
server_goes() {
  local sent
  sent=$(now_ms)
  kill -"$1" "$XVFB_PID"
  ends_with "$sent" "$2" "$3"
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
  said "kelvo: the connection to the display was lost" "$3"
  cmp -s "$INI" "$WORK/before.ini" || fail "$3: CONTROL.INI changed"
  echo "$3: ended with $2 after $ENDED_AFTER_MS ms"
}

for signal in KILL TERM; do
  start_xvfb 1024x768
  start_saver
  server_goes "$signal" 0 "saver, X server sent SIG$signal"
  start_xvfb 1024x768
  start_edited_dialog
  server_goes "$signal" 1 "dialog, X server sent SIG$signal"
done

echo "display lost: all cases passed"
