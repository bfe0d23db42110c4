#!/usr/bin/env bash
# The saver in a real X server: it covers the screen, ignores a move to the resting place,
# and ends with exit code 0 on a move of one pixel, a key, Alt or a click;
# the configure switches show no saver window and end with exit code 1.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
start_xvfb 1920x1080

saver_starts() {  # ARG...: the saver's window appears, covers the screen and shows the readout
  start_kelvo "$@"
  local window
  window=$(wait_window "$SAVER_WINDOW") || fail "no saver window for '$*'"
  [[ "$(geometry "$window")" == "0 0 1920 1080" ]] || fail "saver window of '$*' is $(geometry "$window")"
  wait_readout
}

ends_with() {  # CODE WHAT
  wait_exit
  [[ "$EXIT_CODE" == "$1" ]] || fail "$2: exit code $EXIT_CODE, expected $1"
}

xdotool mousemove 700 400
saver_starts
xdotool mousemove 700 400
wait_frames 2
still_running || fail "a move to the resting position closed the saver"
xdotool mousemove 701 400
ends_with 0 "a move of one pixel"

for key in a alt Escape; do
  saver_starts
  xdotool key "$key"
  ends_with 0 "key $key"
done

saver_starts
xdotool click 1
ends_with 0 "a click"

for line in "/C" " /c" "/s"; do
  saver_starts "$line"
  xdotool key a
  ends_with 0 "key after '$line'"
done

for line in "/c" "-cxyz"; do
  start_kelvo "$line"
  dialog=$(wait_window "Kelvo Setting") || fail "'$line' showed no settings dialog"
  xdotool windowfocus --sync "$dialog" key Escape
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "'$line' ended with $EXIT_CODE, expected 1"
  xdotool search --name "^$SAVER_WINDOW\$" >/dev/null 2>&1 && fail "'$line' showed a saver window"
done

echo "saver shell: all cases passed"
