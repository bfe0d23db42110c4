#!/usr/bin/env bash
# A mouse button held down before the saver appeared: a movement with it held keeps the saver
# running, since held buttons come from the X server with each movement; released, a key ends the
# saver with 0.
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
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE"
echo "held button: a movement with a button held from before the start kept the saver running"
