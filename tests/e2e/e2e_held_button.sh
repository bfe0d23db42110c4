#!/usr/bin/env bash
# A mouse button held down before the saver appeared: a movement with it held keeps the saver
# running, since held buttons come from the X server with each movement; released, the next real
# movement ends the saver with 0. Shift and Control held before the start do not end it when it
# gets the focus, nor when they are released; the next key does.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"

# taken: two more frames shown, after which the input sent before has been taken, or the end.
frame_or_end() { ended || screen_differs frames; }
taken() {
  snapshot frames
  for _ in 1 2; do wait_until "the saver stopped drawing" frame_or_end; done
}

start_xvfb 1024x768
xdotool mousemove 100 100 mousedown 1
start_kelvo
wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
wait_readout
xdotool mousemove 400 300
taken
still_running || fail "a movement with a button held closed the saver"
xdotool mouseup 1
taken
still_running || fail "a button's release closed the saver"
xdotool mousemove 420 310
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE"

# Shift and Control held before the saver came, as when it is started from a shortcut: the focus
# arriving is no key press; their release is none either; a new key press ends the saver.
xdotool keydown shift keydown ctrl
start_kelvo
wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
wait_readout
taken
still_running || fail "a Shift or Control held before the start closed the saver when it got the focus"
xdotool keyup ctrl keyup shift
taken
still_running || fail "the release of a key held before the start closed the saver"
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "after held keys: exit code $EXIT_CODE"

echo "held button: a movement with a button held from before the start kept the saver running;" \
  "released, the next movement ended it with 0; Shift and Control held from before the start did not end it," \
  "a key pressed after them did"
