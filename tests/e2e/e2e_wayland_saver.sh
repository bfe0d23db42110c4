#!/usr/bin/env bash
# The saver natively on a Wayland compositor (headless sway), chosen because only WAYLAND_DISPLAY
# is set: the output shows the reference frames pixel for pixel and nothing of its own
# background; a key, the mouse moved and a click end the saver with 0; two outputs are both
# covered; the compositor's end ends it with its one line; full-screen windows in place of the
# overlays cover the output and end the saver on a key or the focus going; swayidle starts it
# after its time-out and a key resumes. KELVO_E2E_SHOTS, when set, keeps the pictures.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
source "$(dirname "$0")/../../scripts/lib/sway_session.sh"
POINTER_TOOL=${6:?usage: $0 kelvo preview_window dialog_template event_flood root_messages virtual_pointer}
DRAW_FRAMES="$(dirname "$KELVO")/../tests/differential/draw_frames"
[[ -x "$DRAW_FRAMES" ]] || fail "no frame drawer at $DRAW_FRAMES"
command -v swayidle >/dev/null || fail "swayidle is missing: scripts/install-deps.sh --test installs it"

keep() {  # FILE NAME
  [[ -z "${KELVO_E2E_SHOTS:-}" ]] && return
  mkdir -p "$KELVO_E2E_SHOTS"
  cp "$1" "$KELVO_E2E_SHOTS/wayland-$2"
}

differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
shows() { grim -t ppm "$WORK/screen.ppm" && [[ "$(differing_pixels "$1" "$WORK/screen.ppm")" == 0 ]]; }

# The frames of the time display at a fixed time, drawn in memory by the headless backend, are
# what the output shows when the same frames are drawn on Wayland: as the compositor shows the
# changes, and again when it draws the whole output anew from the last picture committed.
reference_frames() {
  start_sway 640x480
  local reference="$WORK/reference.ppm" case
  for case in "12 34 56 3 40 5 4" "0 0 0 25 75 1 40"; do
    KELVO_DISPLAY=headless "$DRAW_FRAMES" "$reference" $case || fail "$case: the headless drawer failed"
    (($(colour_count "$reference" 640x480+0+0 FFFF64) > 0)) || fail "$case: no disc in the reference"
    "$DRAW_FRAMES" "$WORK/drawn.ppm" $case show 2>"$WORK/stderr" &
    local pid=$!
    HELPER_PIDS+=("$pid")
    wait_until "$case: the output never showed the reference frame: $(cat "$WORK/stderr")" \
      shows "$reference"
    swaymsg output HEADLESS-1 dpms off >/dev/null
    swaymsg output HEADLESS-1 dpms on >/dev/null
    wait_until "$case: drawn anew, the output differs from the reference frame" shows "$reference"
    keep "$WORK/screen.ppm" "reference-${case// /_}.ppm"
    type_key Escape
    wait "$pid" || fail "$case: the drawer ended with $?"
    echo "$case: the output shows the reference frame"
  done
  stop_sway
}

# The real program at 1920 x 1080: the whole output covered, a readout that moves, a key ends it.
saver_and_key() {
  start_sway 1920x1080
  start_kelvo
  wait_readout
  keep "$WORK/readout.png" 1920x1080.png
  covered "$WORK/readout.png" "$SCREEN" || fail "the saver leaves the output's background showing"
  wait_frames 1
  type_key Escape
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after a key"
  [[ ! -s "$WORK/stderr" ]] || fail "stderr after a key: $(cat "$WORK/stderr")"
  echo "1920 x 1080: covered, drawn, ended by a key with 0"
  # The mouse moved over the saver, or a click, ends it with 0 too.
  start_pointer "$POINTER_TOOL" 1920x1080
  local step
  for step in "move 300 200" press; do
    start_kelvo
    wait_readout
    pointer "move 100 100" "$step"
    [[ "$step" != press ]] || pointer release
    wait_exit
    [[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after the mouse's \"$step\""
  done
  stop_pointer
  echo "1920 x 1080: ended by the mouse moved and by a click, with 0"
}

# The compositor gone, the saver ends with its one line and 0.
compositor_lost() {
  start_kelvo
  wait_readout
  stop_sway
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after the compositor ended"
  [[ "$(cat "$WORK/stderr")" == "kelvo: the connection to the display was lost" ]] ||
    fail "stderr after the compositor ended: $(cat "$WORK/stderr")"
  echo "compositor gone: one line, exit code 0"
}

# Two outputs side by side are one screen: both covered, the readout on the screen they make together.
two_outputs() {
  start_sway 1280x720
  add_output 800x600 1280
  SCREEN=2080x720+0+0
  start_kelvo
  wait_readout
  # Each output's overlay is drawn once the compositor has configured it: the second may come
  # after the readout shows on the first.
  wait_until "the two outputs are never both covered" both_outputs_covered
  keep "$WORK/covered.png" two-outputs.png
  type_key Escape
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "exit code $EXIT_CODE after a key"
  echo "two outputs: both covered"
  stop_sway
}

# Full-screen windows in place of the overlays, as on a compositor without the layer shell
# (KELVO_DISPLAY=wayland:fullscreen forces them): the output covered by a full-screen window of
# the app id kelvo, drawn, ended by a key with 0; and ended with 0 when another workspace takes
# the keyboard, as on X when the saver loses the focus.
full_screen_windows() {
  start_sway 1280x720
  KELVO_DISPLAY=wayland:fullscreen start_kelvo
  wait_readout
  # The window may be shown an instant before the compositor has made it full screen.
  wait_until "the full-screen window leaves the output's background" screen_covered
  keep "$WORK/covered.png" full-screen-window.png
  [[ "$(swaymsg -t get_tree -r)" =~ \"fullscreen_mode\":\ 1,[^{}]*\"app_id\":\ \"kelvo\" ]] ||
    fail "no full-screen window of the app id kelvo"
  type_key Escape
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "full-screen window: exit code $EXIT_CODE after a key"
  # Headless sway has no keyboard of its own: one that stays (its key due in an hour) gives the
  # saver the keyboard focus to lose.
  wtype -s 3600000 x &
  local keyboard=$!
  HELPER_PIDS+=("$keyboard")
  wait_until "the lasting keyboard never came" has_keyboard
  KELVO_DISPLAY=wayland:fullscreen start_kelvo
  wait_readout
  swaymsg workspace 2 >/dev/null
  wait_exit
  kill "$keyboard"
  [[ "$EXIT_CODE" == 0 ]] || fail "full-screen window: exit code $EXIT_CODE after the focus went"
  [[ ! -s "$WORK/stderr" ]] || fail "stderr after the focus went: $(cat "$WORK/stderr")"
  echo "full-screen windows: covered, drawn, ended by a key and by the focus going, with 0"
  stop_sway
}

screen_covered() { screenshot "$WORK/covered.png" && covered "$WORK/covered.png" "$SCREEN"; }
both_outputs_covered() {
  screenshot "$WORK/covered.png" && covered "$WORK/covered.png" 1280x720+0+0 &&
    covered "$WORK/covered.png" 800x600+1280+0
}
has_keyboard() { [[ "$(swaymsg -t get_inputs -r)" == *'"type": "keyboard"'* ]]; }

# swayidle runs the saver after its time-out; a key ends it and swayidle resumes.
swayidle_starts() {
  start_sway 640x480
  swayidle -w timeout 1 "$KELVO 2>$WORK/stderr" resume "touch $WORK/resumed" >"$WORK/swayidle.log" 2>&1 &
  HELPER_PIDS+=("$!")
  wait_readout
  type_key Escape
  wait_until "swayidle did not resume" test -e "$WORK/resumed"
  wait_until "the saver still shows" gone_readout
  echo "swayidle: started after its time-out, ended by a key, resumed"
  stop_sway
}
gone_readout() { ! readout_shown; }

reference_frames
saver_and_key
compositor_lost
two_outputs
full_screen_windows
swayidle_starts
echo "wayland saver: all cases passed"
