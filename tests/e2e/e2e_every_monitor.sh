#!/usr/bin/env bash
# Two monitors and a screen that changes size: the saver covers the whole X screen, both monitors,
# with the readout drawn; its window asks for the full-screen state, and a manager to span it over
# both monitors (left the first, right the second), and has the X class kelvo/Kelvo; when xrandr
# grows the screen, the window follows and no desktop shows around it.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
ROOT_MESSAGES=${5:?usage: $0 kelvo preview_window dialog_template event_flood root_messages}
DESKTOP=3366AA

desktop_pixels() { colour_count "$WORK/shot.png" "$1" "$DESKTOP"; }

# covered GEOMETRY...: a screenshot shows the readout and no desktop pixel in each region.
covered() {
  screenshot "$WORK/shot.png"
  (($(colour_count "$WORK/shot.png" "$(xdpyinfo | awk '/dimensions:/ { print $2 }')+0+0" FFFF64) > 500)) ||
    return 1
  local region
  for region in "$@"; do (($(desktop_pixels "$region") == 0)) || return 1; done
}

start_xephyr 2600x800 -screen 1280x720 -screen 1280x720 +xinerama
xsetroot -solid "#$DESKTOP"
"$ROOT_MESSAGES" >"$WORK/root_messages" &
HELPER_PIDS+=($!)
wait_until "the root window's messages are not heard" grep -q listening "$WORK/root_messages"
start_kelvo
window=$(wait_window ScreenSaver.OWLSample) || fail "no saver window: $(cat "$WORK/stderr")"
# top, bottom, left and right monitor, from the program itself
spans() { grep -q "^_NET_WM_FULLSCREEN_MONITORS $window 0 0 0 1 1\$" "$WORK/root_messages"; }
wait_for "$PATIENCE" spans ||
  fail "no request to span both monitors; the root window heard: $(tr '\n' ';' <"$WORK/root_messages")"
[[ "$(geometry "$window")" == "0 0 2560 720" ]] || fail "the saver window is $(geometry "$window")"
wait_for "$PATIENCE" covered 1280x720+0+0 1280x720+1280+0 ||
  fail "desktop showing: $(desktop_pixels 1280x720+0+0) pixels on the first monitor, $(desktop_pixels 1280x720+1280+0) on the second"
[[ "$(xprop -id "$window" WM_CLASS)" == 'WM_CLASS(STRING) = "kelvo", "Kelvo"' ]] ||
  fail "the saver's X class: $(xprop -id "$window" WM_CLASS)"
[[ "$(xprop -id "$window" _NET_WM_STATE)" == *'_NET_WM_STATE_FULLSCREEN, _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER'* ]] ||
  fail "the saver's state: $(xprop -id "$window" _NET_WM_STATE)"
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "two monitors: exit code $EXIT_CODE"
stop_xephyr

start_xephyr 1700x1300 -screen 800x600
xsetroot -solid "#$DESKTOP"
start_kelvo
window=$(wait_window ScreenSaver.OWLSample) || fail "no saver window: $(cat "$WORK/stderr")"
xrandr -s 1600x1200 2>/dev/null
follows() { [[ "$(geometry "$window")" == "0 0 1600 1200" ]]; }
wait_for "$PATIENCE" follows || fail "after xrandr the saver window is $(geometry "$window")"
wait_for "$PATIENCE" covered 1600x1200+0+0 || fail "$(desktop_pixels 1600x1200+0+0) desktop pixels after xrandr"
still_running || fail "the saver ended when the screen grew"
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "grown screen: exit code $EXIT_CODE"
echo "every monitor: two monitors covered, the window followed the screen from 800x600 to 1600x1200"
