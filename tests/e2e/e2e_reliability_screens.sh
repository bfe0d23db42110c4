#!/usr/bin/env bash
# Screens of every kind: at 30, 16 and 15 bits the dialog looks as at 24 bits and the saver's dots
# are drawn; a screen or driver that can show nothing ends the program with one line and code 2,
# never as an invisible process; a screen larger than any window refuses only the saver, and a
# stale XSCREENSAVER_WINDOW too concerns only the saver.
source "$(dirname "$0")/reliability_lib.sh"

# dots_drawn: the saver's yellow discs are on the screen, in whatever steps of colour it holds.
dots_drawn() {
  screenshot "$WORK/saver.png"
  DOTS=$(convert "$WORK/saver.png" -depth 8 -format %c histogram:info:- |
    awk -F'[(),]' '$2 > 200 && $3 > 200 && $4 < 160 { n += $1 } END { print n + 0 }')
  ((DOTS > 1000))
}

# dialog_drawn WINDOW FILE: the dialog, photographed into FILE, is the same in two shots and not
# black.
dialog_drawn() {
  import -window "$1" "$WORK/again.png"
  if [[ -f "$2" && "$(compare -metric AE "$2" "$WORK/again.png" null: 2>&1 || true)" == 0 ]]; then
    [[ "$(colours "$2" +0+0)" != "#000000" ]]
  else
    mv "$WORK/again.png" "$2"
    return 1
  fi
}

# dialog_shot FILE: the settings dialog, opened, photographed once it is drawn and cancelled by a
# signal.
dialog_shot() {
  start_kelvo /c
  local dialog
  dialog=$(wait_window "Kelvo Setting") || fail "no settings dialog: $(cat "$WORK/stderr")"
  wait_until "the dialog was not drawn" dialog_drawn "$dialog" "$1"
  kill -TERM "$KELVO_PID"
  wait_exit
  [[ "$EXIT_CODE" == 143 ]] || fail "dialog ended with $EXIT_CODE, not killed by SIGTERM"
}

start_xvfb 640x480 24
dialog_shot "$WORK/dialog-24.png"
stop_xvfb
for depth in 30 16 15; do
  start_xvfb 640x480 "$depth"
  dialog_shot "$WORK/dialog-$depth.png"
  # A 16- or 15-bit screen holds its colours only to a few steps of 255.
  differing=$(compare -metric AE -fuzz 6% "$WORK/dialog-24.png" "$WORK/dialog-$depth.png" null: 2>&1 || true)
  ((differing < 100)) || fail "$depth-bit dialog: $differing pixels differ from the 24-bit one"
  start_kelvo
  wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
  wait_until "$depth-bit saver: no dots drawn" dots_drawn
  kill -TERM "$KELVO_PID"
  wait_exit
  echo "$depth-bit screen: the dialog as at 24 bits ($differing pixels differ), the saver with $DOTS lit pixels"
  stop_xvfb
done

# refused WHAT EXPECTED [ARG...]: the program ends by itself with code 2 and the one line.
refused() {
  local what=$1 expected=$2
  shift 2
  start_kelvo "$@"
  wait_exit
  [[ "$EXIT_CODE" == 2 ]] || fail "$what: exit code $EXIT_CODE"
  said "kelvo: cannot open the display: $expected" "$what"
  echo "$what: refused with code 2"
}

# opens WHAT: the dialog opens and a signal cancels it.
opens() {
  start_dialog
  kill -TERM "$KELVO_PID"
  wait_exit
  [[ "$EXIT_CODE" == 143 ]] || fail "$1: the dialog ended with $EXIT_CODE, not killed by SIGTERM"
  echo "$1: the dialog opens"
}

start_xvfb 640x480 8
eight_bits="the screen has 8-bit colour (PseudoColor); Kelvo draws in true colour of 15 bits or more"
refused "8-bit screen, saver" "$eight_bits"
refused "8-bit screen, dialog" "$eight_bits" /c
stop_xvfb
# True colour, but too few bits of it (-cc 4: a TrueColor default visual).
start_xvfb 640x480 8 -cc 4
refused "8-bit true-colour screen" "the screen has 8-bit colour (TrueColor); Kelvo draws in true colour of 15 bits or more"
stop_xvfb

start_xvfb 16385x400
refused "16385-pixel screen, saver" "the screen is 16385 x 400 pixels; a window can be at most 16384 wide and high"
opens "16385-pixel screen"
stop_xvfb

start_xvfb 640x480
for driver in dummy offscreen; do
  export SDL_VIDEODRIVER=$driver
  refused "$driver driver, saver" "SDL's video driver \"$driver\" shows nothing"
  refused "$driver driver, dialog" "SDL's video driver \"$driver\" shows nothing" /c
  unset SDL_VIDEODRIVER
done
export XSCREENSAVER_WINDOW=0x7fffff
refused "stale XSCREENSAVER_WINDOW, saver" "XSCREENSAVER_WINDOW=0x7fffff names no usable window"
opens "stale XSCREENSAVER_WINDOW"

echo "screens: all cases passed"
