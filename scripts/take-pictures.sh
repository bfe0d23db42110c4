#!/usr/bin/env bash
# Runs the real program in Xvfb and writes screenshots of the saver and of the settings dialog.
#   scripts/take-pictures.sh path/to/kelvo [output folder, default docs/pictures]
source "$(dirname "$0")/lib/x_session.sh"
out=${2:-docs/pictures}
mkdir -p "$out"
start_xvfb 1280x720

xdotool mousemove 1279 719
start_kelvo
wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window"
wait_readout
screenshot "$out/saver.png"
xdotool key Escape
wait_exit

start_kelvo /c
dialog=$(wait_window "Kelvo Setting") || fail "no settings dialog"
# Drawn: its face, the boxes' texts and the buttons give many colours, a bare window one.
dialog_drawn() {
  import -window "$dialog" "$out/settings.png" &&
    (($(convert "$out/settings.png" -format %k info:) > 16))
}
wait_until "the settings dialog is not drawn" dialog_drawn
xdotool windowfocus --sync "$dialog" key Escape
wait_exit
echo "wrote $out/saver.png and $out/settings.png"
