#!/usr/bin/env bash
# In a desktop session with no session bus running: the saver's window and the dialog have the X
# class kelvo/Kelvo, and nothing the program started is alive after its end (no bus launched).
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
start_xvfb 1024x768
command -v dbus-launch >/dev/null || fail "dbus-launch is missing: nothing could be left behind"
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR="$WORK/runtime"  # no bus in it
mkdir -m 700 "$XDG_RUNTIME_DIR"

for line in "" "/c"; do
  KELVO_MARK=$WORK start_kelvo $line
  window=$(wait_window "$([[ -z "$line" ]] && echo ScreenSaver.OWLSample || echo "Kelvo Setting")") ||
    fail "no window for '$line': $(cat "$WORK/stderr")"
  [[ "$(xprop -id "$window" WM_CLASS)" == 'WM_CLASS(STRING) = "kelvo", "Kelvo"' ]] ||
    fail "the X class for '$line': $(xprop -id "$window" WM_CLASS)"
  xdotool key Escape
  wait_exit
  left=$(grep -lsxz "KELVO_MARK=$WORK" /proc/[0-9]*/environ | cut -d/ -f3 || true)
  [[ -z "$left" ]] || fail "'$line' left behind: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ,)")"
done
echo "desktop session: the saver and the dialog had the X class kelvo/Kelvo and left nothing behind"
