#!/usr/bin/env bash
# The settings dialog natively on a Wayland compositor (headless sway): "/c" shows a window
# "Kelvo Setting" drawn with its text; typing and Enter store the texts as on X, Escape leaves
# CONTROL.INI byte for byte, both with exit code 1. KELVO_E2E_SHOTS, when set, keeps its picture.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
source "$(dirname "$0")/../../scripts/lib/sway_session.sh"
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
echo "wayland dialog: all cases passed"
