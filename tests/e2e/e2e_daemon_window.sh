#!/usr/bin/env bash
# Under a screen-saver daemon: with XSCREENSAVER_WINDOW naming the root window and the command
# line "-root", the readout appears on that window, and SIGTERM ends the saver with exit code 0.
source "$(dirname "$0")/lib.sh"
start_xvfb 1024x768
root=$(xwininfo -root | awk '/Window id:/ { print $4 }')

XSCREENSAVER_WINDOW=$root start_kelvo -root
wait_readout
still_running || fail "the saver ended by itself: $(cat "$WORK/stderr")"
cp "$WORK/readout.png" "$WORK/root.png"
yellow=$(colour_count "$WORK/root.png" 1024x768+0+0 FFFF64)
grey=$(colour_count "$WORK/root.png" 1024x768+0+0 505050)
((yellow > 500 && grey > 150)) || fail "no readout on the root window ($yellow yellow, $grey grey pixels)"
xdotool search --name "^$SAVER_WINDOW\$" >/dev/null 2>&1 && fail "the saver opened a window of its own"

kill -TERM "$KELVO_PID"
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "SIGTERM: exit code $EXIT_CODE"
echo "daemon window: the readout showed on the root window ($yellow yellow, $grey grey pixels); SIGTERM ended it with 0"
