#!/usr/bin/env bash
# Under a screen-saver daemon: with XSCREENSAVER_WINDOW naming the root window and the command
# line "-root", the readout appears on that window, and SIGTERM ends the saver, which dies of it.
# In a daemon's small preview window, drawing reaches all of the window after it grows, and the
# window's end ends the saver with 0, printing nothing, whatever the window's size: from 1 x 1 up,
# from the start or after a resize.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
now_ms() { date +%s%3N; }
PREVIEW_TOOL=${2:?usage: $0 path/to/kelvo path/to/preview_window}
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
[[ "$EXIT_CODE" == 143 ]] || fail "SIGTERM: exit code $EXIT_CODE, not killed by it"

coproc PREVIEW { "$PREVIEW_TOOL" 565 317; }
HELPER_PIDS+=("$PREVIEW_PID")
read -r preview <&"${PREVIEW[0]}" || fail "no preview window"
preview_do() { echo "$1" >&"${PREVIEW[1]}" && read -r _ <&"${PREVIEW[0]}"; }
BLUE=3366AA  # the preview window's own background

# drawn_over GEOMETRY: the readout shows and none of the window's background is left.
drawn_over() {
  screenshot "$WORK/preview.png"
  (($(colour_count "$WORK/preview.png" "$1" FFFF64) > 300 &&
    $(colour_count "$WORK/preview.png" "$1" $BLUE) == 0))
}

XSCREENSAVER_WINDOW=$preview start_kelvo -root
wait_for "$PATIENCE" drawn_over 565x317+0+0 ||
  fail "the preview is not drawn ($(colours "$WORK/preview.png" 565x317+0+0 | sed -n 1,5p | tr '\n' ' ')): $(cat "$WORK/stderr")"
preview_do "resize 900 500"
wait_for "$PATIENCE" drawn_over 900x500+0+0 ||
  fail "after growing, $(colour_count "$WORK/preview.png" 900x500+0+0 $BLUE) pixels of the preview are not drawn"
gone_at=$(now_ms)
preview_do destroy
eval "exec ${PREVIEW[1]}>&-"  # the tool ends
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "the preview's end: exit code $EXIT_CODE"
[[ -z "$(cat "$WORK/stderr" "$WORK/stdout")" ]] || fail "the preview's end printed: $(cat "$WORK/stderr")"
grown_gone_ms=$(($(now_ms) - gone_at))

# A preview too small to show a dot of the readout goes away, from the start or after a resize
# from one that showed it: its end is seen all the same.
# painted GEOMETRY: the saver has painted all of the window (black), none of its background left.
painted() {
  screenshot "$WORK/preview.png"
  (($(colour_count "$WORK/preview.png" "$1" $BLUE) == 0))
}
ended_after=""
for case in "1 1" "2 1" "40 40" "100 100" "565 317" "565 317 1 1" "565 317 2 1" "565 317 40 40" "565 317 100 100"; do
  read -r width height new_width new_height <<<"$case"
  coproc PREVIEW { "$PREVIEW_TOOL" "$width" "$height"; }
  HELPER_PIDS+=("$PREVIEW_PID")
  read -r preview <&"${PREVIEW[0]}" || fail "$case: no preview window"
  XSCREENSAVER_WINDOW=$preview start_kelvo -root
  wait_for "$PATIENCE" painted "${width}x${height}+0+0" || fail "$case: the preview is not painted: $(cat "$WORK/stderr")"
  if [[ -n "$new_width" ]]; then
    preview_do "resize $new_width $new_height"
    wait_for "$PATIENCE" painted "${new_width}x${new_height}+0+0" || fail "$case: the resized preview is not painted"
  fi
  gone_at=$(now_ms)
  preview_do destroy
  eval "exec ${PREVIEW[1]}>&-"
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$case: the preview's end: exit code $EXIT_CODE"
  [[ -z "$(cat "$WORK/stderr" "$WORK/stdout")" ]] || fail "$case: the preview's end printed: $(cat "$WORK/stderr")"
  ended_after+=" ${case// /x}:$(($(now_ms) - gone_at))ms"
done

echo "daemon window: the readout showed on the root window ($yellow yellow, $grey grey pixels); SIGTERM killed it after its clean-up;" \
  "the grown preview was drawn all over; its end ended the saver with 0 after $grown_gone_ms ms;" \
  "the end of each preview (width x height [x resized to]) ended it with 0 after:$ended_after"
