#!/usr/bin/env bash
# kelvo.scr /p HWND under Wine, HWND a 320 x 240 window of another program: kelvo makes a child
# window of it that covers its client area exactly and takes no input, makes no window of its
# own on the screen and changes nothing outside that window, and ends with 0 when the window goes
# away. With /c:HWND the settings dialog is owned by that window and modal to it. (Wine shows
# nothing that one process draws in a child window of another process's window, so what the child
# draws is not on the screen here.)
source "$(dirname "$0")/wine_lib.sh"
HOST="${2:?usage: $0 kelvo.scr preview_host.exe}"
start_xvfb 1024x768
start_wine
xdotool mousemove 5 5

# start_host: the preview host in the background, its pid in HOST_PID, its window in hwnd.
start_host() {
  rm -f "$WORK/host/stop" "$WORK/host.out"  # the last host's window must not be read
  "$WINE" "$HOST" 320 240 "Z:${WORK//\//\\}\\host" >"$WORK/host.out" 2>"$WORK/host.log" &
  HOST_PID=$!
  wait_until "the preview host printed no window" host_printed_window
}

# host_printed_window: the host's first line, its window's handle, is out; in hwnd.
host_printed_window() {
  kill -0 "$HOST_PID" 2>/dev/null || fail "the preview host ended: $(cat "$WORK/host.log")"
  [[ -s "$WORK/host.out" ]] && IFS=$'\r' read -r hwnd <"$WORK/host.out" && [[ "$hwnd" =~ ^[0-9]+$ ]]
}

mkdir "$WORK/host"
start_host
host=$(wait_window "Preview host" 60) || fail "the preview host shows no window"
[[ "$(geometry "$host")" == "200 150 320 240" ]] || fail "the preview host is at $(geometry "$host")"
screenshot "$WORK/before.png"

# probe: the host's report of its child, once it has made one.
probe() {
  touch "$WORK/host/probe"
  while [[ -e "$WORK/host/probe" ]]; do
    kill -0 "$HOST_PID" 2>/dev/null || fail "the preview host ended"
    sleep 0.05
  done
  tail -n1 "$WORK/host.out" | tr -d '\r'
}

# host_reports GLOB WHAT: the host's report, in report, matches GLOB; fails with WHAT when kelvo
# has ended before.
host_reports() {
  report=$(probe)
  [[ "$report" == $1 ]] || { still_running || fail "$2"; false; }
}

start_scr /p "$hwnd"
wait_for "$PATIENCE" host_reports "child * 58000000 other" "kelvo /p ended early" || true  # visible, disabled
[[ "$report" == "child ScreenSaver.OWLSample 0 0 320 240 58000000 other" ]] ||
  fail "the preview window's child: $report"
echo "preview: $report"

screenshot "$WORK/preview.png"
for region in 1024x150+0+0 1024x378+0+390 200x240+0+150 504x240+520+150; do
  [[ "$(compare -metric AE "$WORK/before.png[$region]" "$WORK/preview.png[$region]" null: 2>&1)" == 0 ]] ||
    fail "kelvo /p changed the screen outside the preview window, in $region"
done
xwininfo -root -tree | grep '"kelvo.scr"' | grep -v '"Default IME"' && fail "kelvo /p made a window of its own"
xdotool mousemove 360 270 click 1  # over the preview: no input reaches the saver
sleep 0.2
still_running || fail "kelvo /p ended at a click over the preview"

touch "$WORK/host/stop"
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "kelvo /p ended with $EXIT_CODE when its window went away"
wait "$HOST_PID" || true

# /c:HWND, HWND a window of the settings' page: the dialog is owned by it and modal to it.
start_host
start_scr "/c:$hwnd"
dialog=$(wait_window "Kelvo Setting" 60) || fail "kelvo /c:$hwnd shows no dialog"
wait_for "$PATIENCE" host_reports "owned*" "kelvo /c:$hwnd ended early" || true
[[ "$report" == "owned bordlg Kelvo Setting, host disabled" ]] || fail "the settings page's owned window: $report"
echo "configure: $report"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key Escape
wait_exit
[[ "$EXIT_CODE" == 1 ]] || fail "kelvo /c:$hwnd ended with $EXIT_CODE"
touch "$WORK/host/stop"
wait "$HOST_PID" || true
echo "wine preview: all cases passed"
