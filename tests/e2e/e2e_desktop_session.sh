#!/usr/bin/env bash
# In a desktop session with no session bus running: the saver's window and the dialog have the X
# class kelvo/Kelvo, and nothing the program started is alive after its end (no bus launched),
# whether the bus variable is unset or empty and the runtime folder named or empty.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
start_xvfb 1024x768
command -v dbus-launch >/dev/null || fail "dbus-launch is missing: nothing could be left behind"
RUNTIME="$WORK/runtime"  # no bus in it
mkdir -m 700 "$RUNTIME"

# The bus variable unset or set but empty, the runtime folder named or empty: each says there is
# no bus, and none may be launched.
for bus in unset empty; do
  for runtime in "$RUNTIME" ""; do
    if [[ "$bus" == unset ]]; then unset DBUS_SESSION_BUS_ADDRESS; else export DBUS_SESSION_BUS_ADDRESS=""; fi
    export XDG_RUNTIME_DIR="$runtime"
    case="bus $bus, runtime folder '${runtime}'"
    for line in "" "/c"; do
      KELVO_MARK=$WORK start_kelvo $line
      window=$(wait_window "$([[ -z "$line" ]] && echo ScreenSaver.OWLSample || echo "Kelvo Setting")") ||
        fail "$case: no window for '$line': $(cat "$WORK/stderr")"
      [[ "$(xprop -id "$window" WM_CLASS)" == 'WM_CLASS(STRING) = "kelvo", "Kelvo"' ]] ||
        fail "$case: the X class for '$line': $(xprop -id "$window" WM_CLASS)"
      xdotool key Escape
      wait_exit
      left=$(grep -lsxz "KELVO_MARK=$WORK" /proc/[0-9]*/environ | cut -d/ -f3 || true)
      [[ -z "$left" ]] || fail "$case: '$line' left behind: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ,)")"
    done
  done
done
echo "desktop session: the saver and the dialog had the X class kelvo/Kelvo and left nothing behind," \
  "with the bus variable unset or empty and the runtime folder named or empty"
