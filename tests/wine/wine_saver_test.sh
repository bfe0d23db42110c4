#!/usr/bin/env bash
# kelvo.scr /s under Wine: a window over the whole screen draws the readout, yellow discs and
# grey dots, moving between two screenshots; a key ends it with 0. Then, drifting one pixel a
# frame without turning, it draws no more frames a second than a display shows (at most 150);
# it prints the rate it drew at. Messages of numbers past 16 bits do not end it. Last, with two monitors, it covers both, and a movement on the
# second one ends it with 0.
source "$(dirname "$0")/wine_lib.sh"
start_xvfb 1024x768
start_wine
xdotool mousemove 5 5

drawn_box() { convert "$1" -bordercolor black -border 1 -trim -format '%wx%h+%[fx:page.x-1]+%[fx:page.y-1]' info:; }

start_scr /s
window=$(wait_window ScreenSaver.OWLSample) || fail "no saver window"
[[ "$(geometry "$window")" == "0 0 1024 768" ]] || fail "the saver window is at $(geometry "$window")"
# Drawn, then drawn again elsewhere.
yellow_in() { screenshot "$1" && (($(colour_count "$1" 1024x768+0+0 FFFF64) > 500)); }
wait_until "no readout drawn" yellow_in "$WORK/first.png"
first=$(drawn_box "$WORK/first.png")
moved_from_first() { screenshot "$WORK/second.png" && [[ "$(drawn_box "$WORK/second.png")" != "$first" ]]; }
wait_until "the readout does not move ($first)" moved_from_first
for shot in first second; do
  grey=$(colour_count "$WORK/$shot.png" 1024x768+0+0 505050)
  yellow=$(colour_count "$WORK/$shot.png" 1024x768+0+0 FFFF64)
  ((grey > 150 && yellow > 500)) || fail "$shot: $grey grey and $yellow yellow pixels"
  echo "saver, $shot: $grey grey pixels, $yellow yellow pixels, drawn in $(drawn_box "$WORK/$shot.png")"
done
[[ -n "${KELVO_E2E_SHOTS:-}" ]] && mkdir -p "$KELVO_E2E_SHOTS" && cp "$WORK/first.png" "$KELVO_E2E_SHOTS/wine-saver.png"
# Messages past 16 bits are not WM_CLOSE or WM_KEYDOWN cut short, nor is one of WM_APP's range a
# child's notification: the saver draws on. A frame begun after the screenshot that follows the
# posting comes after an empty queue, when all of them were handled; the second new one surely is.
"$WINE" "$(dirname "$2")/post_messages.exe" ScreenSaver.OWLSample 10010 10100 8065 >"$WORK/posted.txt" ||
  fail "the messages could not be posted"
screenshot "$WORK/second.png"
for _ in 1 2; do
  first=$(drawn_box "$WORK/second.png")
  drawn_again() { yellow_in "$WORK/second.png" && [[ "$(drawn_box "$WORK/second.png")" != "$first" ]]; }
  wait_until "the posted messages 0x10010, 0x10100 and 0x8065 stopped the saver" drawn_again
done
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "a key ended the saver with $EXIT_CODE"

# The pace: the readout's left edge moves one pixel a frame; frames between two screenshots over
# the time from the first one's start to the second one's end can only be fewer than were drawn.
mkdir -p "$(dirname "$(ini_file)")"
printf '[Screen Saver.Kelvo]\r\nMoveSpeed=1\r\nAngle=0\r\nRotateSpeed=0\r\n' >"$(ini_file)"
start_scr /s
wait_window ScreenSaver.OWLSample >/dev/null || fail "no saver window for the pace"
left_edge() { drawn_box "$1" | sed 's/.*+\([0-9]*\)+[0-9]*$/\1/'; }
wait_until "no readout drawn for the pace" yellow_in "$WORK/a.png"
start_ms=$(date +%s%3N)
screenshot "$WORK/a.png"
a_done_ms=$(date +%s%3N)
sleep 0.5
b_start_ms=$(date +%s%3N)
screenshot "$WORK/b.png"
end_ms=$(date +%s%3N)
moved=$(( $(left_edge "$WORK/b.png") - $(left_edge "$WORK/a.png") ))
((moved > 0)) || fail "the flat readout moved $moved pixels: it raced to the edge and bounced"
awk -v m="$moved" -v a="$start_ms" -v ad="$a_done_ms" -v bs="$b_start_ms" -v e="$end_ms" 'BEGIN {
  printf "saver pace under Wine: %d frames in %.0f to %.0f ms, %.0f to %.0f frames a second\n",
    m, bs - ad, e - a, m * 1000 / (e - a), m * 1000 / (bs - ad) }'
(( moved * 1000 <= 150 * (end_ms - start_ms) )) || fail "$moved frames in $((end_ms - start_ms)) ms: faster than any display"
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "a key ended the paced saver with $EXIT_CODE"

# Two monitors side by side in Xephyr, which Wine reads from Xinerama where it does not use XRandR.
stop_wine
stop_xvfb
start_xephyr 1400x500 -screen 640x400 -screen 640x400 +xinerama
DESKTOP=3366AA
xsetroot -solid "#$DESKTOP"
"$WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v UseXRandR /t REG_SZ /d N /f >/dev/null 2>&1 ||
  fail "Wine's X11 driver cannot be told to read Xinerama"
/usr/lib/wine/wineserver -w  # the next start reads the monitors anew
xdotool mousemove 5 5
start_scr /s
window=$(wait_window ScreenSaver.OWLSample) || fail "no saver window on two monitors"
[[ "$(geometry "$window")" == "0 0 1280 400" ]] || fail "on two monitors the saver window is at $(geometry "$window")"
covered() {
  screenshot "$WORK/monitors.png" && (($(colour_count "$WORK/monitors.png" 1280x400+0+0 FFFF64) > 200)) &&
    (($(colour_count "$WORK/monitors.png" 1280x400+0+0 "$DESKTOP") == 0))
}
wait_until "the desktop shows beside the saver on two monitors" covered
[[ -n "${KELVO_E2E_SHOTS:-}" ]] && cp "$WORK/monitors.png" "$KELVO_E2E_SHOTS/wine-two-monitors.png"
xdotool mousemove 900 200
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "a movement on the second monitor ended the saver with $EXIT_CODE"
echo "wine saver: all cases passed"
