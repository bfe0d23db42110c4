#!/usr/bin/env bash
# The settings dialog in a real X server: "/c" shows "Kelvo Setting"; typing and Enter store the
# texts; Escape leaves CONTROL.INI byte for byte; an arrow click and a thumb drag change the box
# on release only; a paste keeps eight characters and a copy reaches other programs, wheel
# notches move a bar by its line step, a thumb dragged far away goes back and stays back when
# released there. Leaves a screenshot of the dialog as $SHOT_DIR/settings_dialog.png when
# SHOT_DIR is set.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
command -v xclip >/dev/null || fail "xclip is missing: scripts/install-deps.sh --test installs it"
start_xvfb 1280x1024
INI="$XDG_CONFIG_HOME/kelvo/CONTROL.INI"
DIALOG_TEMPLATE=${3:?usage: $0 path/to/kelvo path/to/preview_window path/to/dialog_template}
# The template's size in dialog units, to find its controls on the screen.
template=$("$DIALOG_TEMPLATE")
read -r _ _ DIALOG_WIDTH_DU DIALOG_HEIGHT_DU <<<"$template"

open_dialog() {
  start_kelvo /c
  DIALOG=$(wait_window "Kelvo Setting") || fail "no window named 'Kelvo Setting'"
  read -r DX DY DW DH <<<"$(geometry "$DIALOG")"
  xdotool windowfocus --sync "$DIALOG"
}

# px X_DU Y_DU: the screen point of a point of the dialog given in dialog units.
px() { echo $((DX + $1 * DW / DIALOG_WIDTH_DU)) $((DY + $2 * DH / DIALOG_HEIGHT_DU)); }

# crop FILE LEFT_DU TOP_DU WIDTH_DU HEIGHT_DU: the screen's part under a rectangle of the dialog.
crop() {
  local x y w h
  read -r x y <<<"$(px "$2" "$3")"
  w=$(($4 * DW / DIALOG_WIDTH_DU)); h=$(($5 * DH / DIALOG_HEIGHT_DU))
  import -window root -crop "${w}x${h}+${x}+${y}" "$1"
}

same_picture() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }

ends_with_one() {
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "$1: exit code $EXIT_CODE, expected 1"
}

# find_thumb TOP_DU POSITION HIGH: the middle of the thumb of the bar whose top is at TOP_DU,
# standing at POSITION of 0 ... HIGH, in thumb_x and thumb_y; the bar's right end in right, the
# arrow's width in arrow.
find_thumb() {
  local left top bottom shaft
  read -r left top <<<"$(px 15 "$1")"
  read -r right bottom <<<"$(px 140 $(($1 + 9)))"
  arrow=$((bottom - top))
  shaft=$((right - left - 2 * arrow))
  thumb_x=$((left + arrow + $2 * (shaft - arrow) / $3 + arrow / 2))
  thumb_y=$(((top + bottom) / 2))
}

value_of() { sed -n "s/^$1=//p" "$INI" | tr -d '\r'; }

# Tab twice from OK reaches the first box, whose text is then selected; Enter is OK.
open_dialog
if [[ -n "${SHOT_DIR:-}" ]]; then
  import -window root -crop "${DW}x${DH}+${DX}+${DY}" "$SHOT_DIR/settings_dialog.png"
fi
xdotool key Tab Tab
xdotool type 7x
xdotool key Return
ends_with_one "Enter"
[[ -f "$INI" ]] || fail "Enter stored nothing"
[[ "$(value_of MoveSpeed)|$(value_of Angle)|$(value_of RotateSpeed)" == "7x|40|5" ]] ||
  fail "stored $(cat "$INI")"

cp "$INI" "$WORK/before.ini"
open_dialog
xdotool key Tab Tab
xdotool type 3
xdotool key Escape
ends_with_one "Escape"
cmp -s "$INI" "$WORK/before.ini" || fail "Escape changed CONTROL.INI"

# The MoveSpeed row's right arrow: 7 (from 7x) becomes 8 on release.
open_dialog
read -r ax ay <<<"$(px 138 26)"
xdotool mousemove "$ax" "$ay" click 1
xdotool key Return
ends_with_one "arrow click"
[[ "$(value_of MoveSpeed)" == 8 ]] || fail "after an arrow click MoveSpeed is '$(value_of MoveSpeed)'"

# The Angle row's thumb, at 40 of 0 ... 90, dragged to the right end: the box keeps 40 during
# the drag and shows 90 after the release.
open_dialog
find_thumb 53 40 90
crop "$WORK/box_before.png" 106 39 34 12
snapshot drag
xdotool mousemove "$thumb_x" "$thumb_y" mousedown 1 mousemove $((right + 40)) "$thumb_y"
wait_until "the thumb did not follow the drag" screen_differs drag
crop "$WORK/box_during.png" 106 39 34 12
xdotool mouseup 1
wait_until "nothing changed on release" screen_differs drag
crop "$WORK/box_after.png" 106 39 34 12
same_picture "$WORK/box_before.png" "$WORK/box_during.png" || fail "the box changed during the drag"
same_picture "$WORK/box_before.png" "$WORK/box_after.png" && fail "the box did not change on release"
xdotool key Return
ends_with_one "thumb drag"
[[ "$(value_of Angle)" == 90 ]] || fail "after the drag Angle is '$(value_of Angle)'"

# The clipboard through xclip: Ctrl+V over the first box's selection keeps eight of the nine
# digits and nothing of the second line; Shift+Home and Ctrl+C hand the box's text to xclip.
clipboard_is() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$1" ]]; }
printf '123456789\nsecond line' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
HELPER_PIDS+=($!)
wait_until "xclip holds no text" clipboard_is $'123456789\nsecond line'
open_dialog
xdotool key Tab Tab ctrl+v shift+Home ctrl+c
wait_until "the copy did not reach the X clipboard" clipboard_is 12345678

# The wheel over the Angle bar (90): two notches away from the user, one back toward them.
read -r ax ay <<<"$(px 70 57)"
xdotool mousemove "$ax" "$ay" click 4 click 4 click 5

# The RotateSpeed thumb (5 of 0 ... 30) dragged to the right end follows, far below goes back,
# near again follows, and released far below leaves the bar at 5.
find_thumb 84 5 30
crop "$WORK/bar_before.png" 15 84 125 9
bar_as_before() {
  crop "$WORK/bar_now.png" 15 84 125 9
  same_picture "$WORK/bar_before.png" "$WORK/bar_now.png"
}
bar_moved() { ! bar_as_before; }
far_y=$((thumb_y + 20 * arrow))
xdotool mousemove "$thumb_x" "$thumb_y" mousedown 1 mousemove $((right - arrow)) "$thumb_y"
wait_until "the thumb did not follow the drag" bar_moved
xdotool mousemove $((right - arrow)) "$far_y"
wait_until "the thumb did not go back when the pointer went far away" bar_as_before
xdotool mousemove $((right - arrow)) "$thumb_y"
wait_until "the thumb did not follow again near the bar" bar_moved
xdotool mousemove $((right - arrow)) "$far_y" mouseup 1
wait_until "the thumb did not go back on a release far away" bar_as_before
xdotool key Return
ends_with_one "clipboard, wheel and drag"
[[ "$(value_of MoveSpeed)|$(value_of Angle)|$(value_of RotateSpeed)" == "12345678|89|5" ]] ||
  fail "after paste, wheel and drag stored $(cat "$INI")"

echo "settings dialog: all cases passed"
