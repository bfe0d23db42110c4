#!/usr/bin/env bash
# Under openbox and under xfwm4, each with a tint2 panel at the bottom that is kept above other
# windows: the saver covers the panel and the desktop, on one monitor and on two, draws its
# readout and has the focus, so that a key ends it with 0; the dialog is decorated, offers no
# maximise, and opens in the middle of a screen that its template's place would leave it partly
# off. Nothing the session started outlives it.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
for tool in openbox xfwm4 tint2 dbus-daemon xprop xsetroot; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done
PANEL=FF0000
DESKTOP=3366AA
cat >"$WORK/tint2rc" <<TINT2
panel_items = T
panel_size = 100% 30
panel_position = bottom center horizontal
panel_layer = top
panel_monitor = all
rounded = 0
border_width = 0
background_color = #$PANEL 100
panel_background_id = 1
taskbar_background_id = 1
task_background_id = 1
task_active_background_id = 1
task_text = 0
task_icon = 0
TINT2
export NO_AT_BRIDGE=1 XDG_CACHE_HOME="$WORK/cache"

session_left() { grep -lsxz "KELVO_SESSION_MARK=$WORK" /proc/[0-9]*/environ | cut -d/ -f3; }
nothing_left() { [[ -z "$(session_left)" ]]; }
manager_runs() { [[ "$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *'window id #'* ]]; }
# pixels COLOUR: how many the screen shows.
pixels() { screenshot "$WORK/shot.png" && colour_count "$WORK/shot.png" "$AREA" "$1"; }
panel_shown() { (($(pixels "$PANEL") > 0)); }
covered() { (($(pixels "$PANEL") == 0 && $(pixels "$DESKTOP") == 0)) && readout_shown; }
active_window() { xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*' | sed -n 1p; }
focused() {
  local active
  active=$(active_window)
  [[ -n "$active" ]] && ((active == $1 && $(xdotool getwindowfocus) == $1))
}
# frame_extents WINDOW: "LEFT RIGHT TOP BOTTOM" of its decoration, once the manager set them.
frame_extents() { xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,; }
decorated() { local left right top bottom; read -r left right top bottom <<<"$(frame_extents "$1")"; ((top > 0)); }

# session_tool LOG COMMAND...: a tool of the session in the background, marked as the session's.
session_tool() {
  local log=$1
  shift
  KELVO_SESSION_MARK=$WORK "$@" >"$WORK/$log" 2>&1 &
  HELPER_PIDS=($! "${HELPER_PIDS[@]}")  # ended before what it started on, the bus last
}

# start_session MANAGER WIDTHxHEIGHT [XEPHYR_ARG...]: an X server of that size, Xvfb, or Xephyr
# with the arguments, with that window manager and the panel, both ready.
start_session() {
  local manager=$1 size=$2
  shift 2
  if (($# == 0)); then start_xvfb "$size"; else start_xephyr "$size" "$@"; fi
  AREA="$(xdpyinfo | awk '/dimensions:/ { print $2 }')+0+0"
  xsetroot -solid "#$DESKTOP"
  case $manager in
    openbox) session_tool manager.log openbox --sm-disable ;;
    xfwm4)
      # xfwm4 reads its settings from xfconf, over a session bus of the test's own.
      export DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/bus"
      session_tool bus.log dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS"
      wait_until "no session bus" test -S "$WORK/bus"
      session_tool manager.log xfwm4 --compositor=off --sm-client-disable
      ;;
  esac
  wait_until "$manager did not start" manager_runs
  session_tool tint2.log tint2 -c "$WORK/tint2rc"
  wait_until "no panel" panel_shown
}

stop_session() {
  local pid
  for pid in "${HELPER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; done
  HELPER_PIDS=()
  unset DBUS_SESSION_BUS_ADDRESS
  if [[ -n "$XEPHYR_PID" ]]; then stop_xephyr; else stop_xvfb; fi
  # The services the bus started end with it.
  wait_until "left behind: $(session_left | xargs -r ps -o pid=,args= -p)" nothing_left
}

# saver_runs_on MANAGER WHERE: the saver covers panel and desktop with the focus; a key ends it.
saver_runs_on() {
  start_kelvo
  window=$(wait_window "$SAVER_WINDOW") || fail "$1, $2: no saver window: $(cat "$WORK/stderr")"
  wait_until "$1, $2: the saver is not focused (active $(active_window), focus $(xdotool getwindowfocus))" \
    focused "$window"
  wait_until "$1, $2: $(pixels "$PANEL") panel and $(pixels "$DESKTOP") desktop pixels show, or no readout" covered
  cp "$WORK/shot.png" "$WORK/$1-saver-${2// /-}.png"
  xdotool key a
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$1, $2: the saver's exit code is $EXIT_CODE"
}

DIALOG_TEMPLATE=${3:?usage: $0 path/to/kelvo path/to/preview_window path/to/dialog_template}
template=$("$DIALOG_TEMPLATE")
read -r _ DIALOG_Y_DU _ DIALOG_HEIGHT_DU <<<"$template"

# The dialog's height in pixels, from a run on a bare server. The screen leaves 146 pixels beside
# it: room for its frame and the panel, but not for the template's place, which starts lower
# (at 149 of a 480-pixel screen for the three settings of old).
start_xvfb 1280x1024
start_kelvo /c
window=$(wait_window "Kelvo Setting") || fail "no dialog: $(cat "$WORK/stderr")"
read -r _ _ _ dialog_height <<<"$(geometry "$window")"
xdotool windowfocus --sync "$window" key Escape
wait_exit
stop_xvfb
WIDTH=640 HEIGHT=$((dialog_height + 146))
for manager in openbox xfwm4; do
  start_session "$manager" "${WIDTH}x${HEIGHT}"
  saver_runs_on "$manager" "one monitor"

  start_kelvo /c
  window=$(wait_window "Kelvo Setting") || fail "$manager: no dialog: $(cat "$WORK/stderr")"
  wait_until "$manager: the dialog has no frame" decorated "$window"
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ "$actions" == *_NET_WM_ACTION_CLOSE* && "$actions" != *MAXIMIZE* ]] ||
    fail "$manager: the dialog's actions: $actions"
  read -r x y width height <<<"$(geometry "$window")"
  read -r left right top bottom <<<"$(frame_extents "$window")"
  template_bottom=$((DIALOG_Y_DU * height / DIALOG_HEIGHT_DU + height))
  ((template_bottom > HEIGHT)) ||
    fail "$manager: the template's place, down to $template_bottom, fits the screen: nothing shows the dialog moved"
  [[ "$((x - left)) $((y - top))" == "$(((WIDTH - width) / 2)) $(((HEIGHT - height) / 2))" ]] ||
    fail "$manager: the dialog's frame is at $((x - left)) $((y - top)) for a dialog of $width x $height"
  screenshot "$WORK/$manager-dialog.png"
  xdotool key Escape
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "$manager: the dialog's exit code is $EXIT_CODE"
  stop_session

  start_session "$manager" 2600x800 -screen 1280x720 -screen 1280x720 +xinerama
  saver_runs_on "$manager" "two monitors"
  stop_session
done
echo "window managers: under openbox and xfwm4 the saver covered panel and desktop on one and two monitors, with the focus; the dialog was decorated, with no maximise, in the middle"
