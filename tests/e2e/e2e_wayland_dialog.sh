#!/usr/bin/env bash
# The settings dialog natively on a Wayland compositor (headless sway): "/c" shows a window
# "Kelvo Setting" drawn with its text; typing and Enter store the texts as on X, Escape leaves
# CONTROL.INI byte for byte, both with exit code 1; it draws its own frame only where the
# compositor draws none, its caption grey while it has not the keyboard; a click on an arrow adds
# one, and a drag by its own caption moves the window; the clipboard goes both ways with another client
# (wl-clipboard); a failed save shows its message box as a window of the program's own, which
# Return closes and SIGTERM ends with the program. KELVO_E2E_SHOTS, when set, keeps the pictures.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
source "$(dirname "$0")/../../scripts/lib/sway_session.sh"
DIALOG_TEMPLATE=$3
POINTER_TOOL=${6:?usage: $0 kelvo preview_window dialog_template event_flood root_messages virtual_pointer}
for tool in wl-copy wl-paste; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done
INI="$XDG_CONFIG_HOME/kelvo/CONTROL.INI"
start_sway 1024x768

dialog_shown() { [[ "$(swaymsg -t get_tree -r)" == *'"name": "Kelvo Setting"'* ]]; }
# The dialog's face and some dark text on it.
dialog_drawn() {
  screenshot "$WORK/dialog.png"
  (($(colour_count "$WORK/dialog.png" "$SCREEN" C0C0C0) > 20000 &&
    $(colour_count "$WORK/dialog.png" "$SCREEN" 000000) > 500))
}
open_dialog() {
  start_kelvo /c
  wait_until "no window named 'Kelvo Setting': $(cat "$WORK/stderr")" dialog_shown
  wait_until "the dialog is not drawn" dialog_drawn
}
ends_with_one() {
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "$1: exit code $EXIT_CODE, expected 1"
}
value_of() { sed -n "s/^$1=//p" "$INI"; }

# Tab twice from OK reaches the first box, whose text is then selected; Enter is OK.
open_dialog
[[ -z "${KELVO_E2E_SHOTS:-}" ]] || { mkdir -p "$KELVO_E2E_SHOTS"; cp "$WORK/dialog.png" "$KELVO_E2E_SHOTS/wayland-dialog.png"; }
type_key Tab
type_key Tab
wtype -s 300 7x
type_key Return
ends_with_one "Enter"
[[ -f "$INI" ]] || fail "Enter stored nothing"
printf '[Screen Saver.Kelvo]\nMoveSpeed=7x\nAngle=40\nRotateSpeed=5\n' >"$WORK/expected.ini"
cmp -s "$INI" "$WORK/expected.ini" || fail "stored $(cat "$INI")"
echo "typing and Enter stored the texts"

cp "$INI" "$WORK/before.ini"
open_dialog
type_key Tab
type_key Tab
wtype -s 300 3
type_key Escape
ends_with_one "Escape"
cmp -s "$INI" "$WORK/before.ini" || fail "Escape changed CONTROL.INI"

# Where the compositor draws the title bar, the dialog draws none; where it asks the window to
# draw its own (sway's "border csd"), the dialog has a dark blue caption over a grey border, its
# face drawn inside, and keys still reach it.
own_frame_drawn() {
  screenshot "$WORK/frame.png"
  (($(colour_count "$WORK/frame.png" "$SCREEN" 000080) > 3000)) && dialog_drawn
}
open_dialog
(($(colour_count "$WORK/dialog.png" "$SCREEN" 000080) == 0)) || fail "a frame of its own under sway's"
swaymsg '[app_id=kelvo] border csd' >/dev/null
wait_until "the dialog drew no frame of its own" own_frame_drawn
[[ -z "${KELVO_E2E_SHOTS:-}" ]] || cp "$WORK/frame.png" "$KELVO_E2E_SHOTS/wayland-own-frame.png"
# Without the keyboard (another output has the focus) its caption is grey, and dark blue again
# with it.
shadow_active=$(colour_count "$WORK/frame.png" "$SCREEN" 808080)
inactive_frame_drawn() {
  screenshot "$WORK/inactive.png"
  (($(colour_count "$WORK/inactive.png" "$SCREEN" 000080) == 0 &&
    $(colour_count "$WORK/inactive.png" "$SCREEN" 808080) > shadow_active + 3000))
}
add_output 640x480 1024
swaymsg focus output right >/dev/null
wait_until "the caption stayed as it was without the keyboard" inactive_frame_drawn
[[ -z "${KELVO_E2E_SHOTS:-}" ]] || cp "$WORK/inactive.png" "$KELVO_E2E_SHOTS/wayland-own-frame-inactive.png"
swaymsg focus output left >/dev/null
wait_until "the caption did not come back with the keyboard" own_frame_drawn
type_key Escape
ends_with_one "Escape in its own frame"
echo "its own frame only where the compositor draws none, grey without the keyboard"

# The mouse (the test's own, lasting): a click on the MoveSpeed row's right arrow adds one, under
# sway's title bar and in a frame of its own, whose caption drags the window along.
read -r _ _ DIALOG_WIDTH_DU DIALOG_HEIGHT_DU <<<"$("$DIALOG_TEMPLATE")"
# window_box: "X Y WIDTH HEIGHT" of the dialog's surface on the screen, from sway's tree.
window_box() {
  local tree
  tree=$(swaymsg -t get_tree -r | tr -d ' \n')
  [[ "$tree" =~ \"rect\":\{\"x\":([0-9]+),\"y\":([0-9]+),[^}]*\},\"deco_rect\":\{[^}]*\},\"window_rect\":\{\"x\":([0-9]+),\"y\":([0-9]+),\"width\":([0-9]+),\"height\":([0-9]+)\},[^}]*\},\"name\":\"KelvoSetting\" ]] ||
    fail "no dialog in sway's tree"
  echo $((BASH_REMATCH[1] + BASH_REMATCH[3])) $((BASH_REMATCH[2] + BASH_REMATCH[4])) "${BASH_REMATCH[5]}" "${BASH_REMATCH[6]}"
}
# arrow_clicked WHERE SIDE: the arrow, found from the dialog's inside (SIDE: its own frame's width,
# as wide at the bottom as at the sides), clicked; Return stores one more than before.
arrow_clicked() {
  local x y w h before
  read -r x y w h <<<"$(window_box)"
  x=$((x + $2)) y=$((y + h - INSIDE_HEIGHT - $2))
  before=$(value_of MoveSpeed)
  before=${before%x}
  click $((x + 138 * INSIDE_WIDTH / DIALOG_WIDTH_DU)) $((y + 26 * INSIDE_HEIGHT / DIALOG_HEIGHT_DU))
  type_key Return
  ends_with_one "$1: an arrow click"
  [[ "$(value_of MoveSpeed)" == $((before + 1)) ]] ||
    fail "$1: after an arrow click MoveSpeed is '$(value_of MoveSpeed)', was '$before'"
}
start_pointer "$POINTER_TOOL" 1664x768
open_dialog
read -r _ _ INSIDE_WIDTH INSIDE_HEIGHT <<<"$(window_box)"
arrow_clicked "under sway's title bar" 0
open_dialog
swaymsg '[app_id=kelvo] border csd' >/dev/null
wait_until "the dialog drew no frame of its own" own_frame_drawn
caption=$(centre_of "$WORK/frame.png" 000080)
# The drag may end before the program has asked for it: it is tried until the window moves.
dragged() {
  local x=${caption% *} y=${caption#* }
  pointer "move $x $y" press "move $((x + 100)) $((y + 60))" release
  screenshot "$WORK/dialog.png"
  local now
  now=$(centre_of "$WORK/dialog.png" 000080)
  [[ -n "$now" && "$now" != "$caption" ]]
}
wait_until "a drag by its own caption did not move the window" dragged
read -r _ _ framed_width _ <<<"$(window_box)"
arrow_clicked "in its own frame" $(((framed_width - INSIDE_WIDTH) / 2))
stop_pointer
echo "an arrow click under either frame, and a drag by its own caption"

# The clipboard as on X: Ctrl+V over the first box's selection keeps eight of the nine digits
# another client put there and nothing of the second line; Shift+Home and Ctrl+C hand the box's
# text to the others, and Ctrl+V in the next box pastes it back.
clipboard_is() { [[ "$(wl-paste 2>/dev/null)" == "$1" ]]; }
printf '123456789\nsecond line' | wl-copy --foreground >/dev/null 2>&1 &
HELPER_PIDS+=($!)
wait_until "wl-copy holds no text" clipboard_is $'123456789\nsecond line'
open_dialog
type_key Tab
type_key Tab
wtype -s 300 -M ctrl v -m ctrl
wtype -s 300 -M shift -k Home -m shift
wtype -s 300 -M ctrl c -m ctrl
wait_until "the copy did not reach the clipboard" clipboard_is 12345678
# Its own text, pasted into the next box, comes back without another client.
type_key Tab
wtype -s 300 -M ctrl v -m ctrl
type_key Return
ends_with_one "clipboard"
[[ "$(value_of MoveSpeed)|$(value_of Angle)" == "12345678|12345678" ]] ||
  fail "after the pastes stored $(cat "$INI")"
echo "the clipboard goes both ways"

# A save that fails (the settings' folder is a file) says why in a box of its own: a window with
# the application's name, the stop sign, the text on the dialogs' grey; Return closes it, and
# stderr holds the one line of the failure, nothing of the box.
rm -rf "$XDG_CONFIG_HOME/kelvo"
touch "$XDG_CONFIG_HOME/kelvo"
box_shown() { [[ "$(swaymsg -t get_tree -r)" == *'"name": "ScreenSaver.OWLSample"'* ]]; }
box_drawn() {
  screenshot "$WORK/box.png"
  (($(colour_count "$WORK/box.png" "$SCREEN" FF0000) > 300 &&
    $(colour_count "$WORK/box.png" "$SCREEN" C0C0C0) > 10000 &&
    $(colour_count "$WORK/box.png" "$SCREEN" 000000) > 500))
}
open_dialog
type_key Return
wait_until "no message box: $(cat "$WORK/stderr")" box_shown
wait_until "the message box is not drawn" box_drawn
[[ -z "${KELVO_E2E_SHOTS:-}" ]] || cp "$WORK/box.png" "$KELVO_E2E_SHOTS/wayland-box.png"
type_key Return
ends_with_one "the box"
[[ "$(cat "$WORK/stderr")" == "kelvo: cannot write $INI: Not a directory" ]] ||
  fail "stderr after the box: $(cat "$WORK/stderr")"
echo "a failed save shows its box, Return closes it"

# SIGTERM under the box ends the program by it (143 to the shell), the box with it.
open_dialog
type_key Return
wait_until "no message box for SIGTERM: $(cat "$WORK/stderr")" box_shown
kill -TERM "$KELVO_PID"
wait_exit
[[ "$EXIT_CODE" == 143 ]] || fail "SIGTERM under the box: exit code $EXIT_CODE"
! box_shown || fail "SIGTERM under the box: the box stays"
echo "SIGTERM under the box ends both"
echo "wayland dialog: all cases passed"
