#!/usr/bin/env bash
# The system font comes from fontconfig: the dialog takes its size from DejaVu Sans, from any
# other font when fontconfig offers only that, and with no font at all the dialog ends with 2
# after one line while the saver still draws its readout; a font library that cannot be loaded is
# named first. The font libraries are loaded by the dialog, which writes text, and never by the
# saver.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
start_xvfb 1024x768

font_libraries_loaded() { grep -q '/libSDL2_ttf-2\.0\.so' "/proc/$KELVO_PID/maps"; }

# font_config NAME FONT-FILE...: a fontconfig configuration that knows just these files.
font_config() {
  local dir="$WORK/fonts-$1"
  mkdir -p "$dir"
  shift
  for file in "$@"; do ln -s "$file" "$dir/"; done
  printf '<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>%s</fontconfig>\n' \
    "$([[ $# -gt 0 ]] && echo "<dir>$dir</dir>")" >"$dir.conf"
  echo "$dir.conf"
}

dialog_size() {  # the dialog's width and height; Escape closes it with exit code 1
  start_kelvo /c
  local dialog
  dialog=$(wait_window "Kelvo Setting") || fail "no dialog under FONTCONFIG_FILE=${FONTCONFIG_FILE:-}"
  read -r _ _ w h <<<"$(geometry "$dialog")"
  font_libraries_loaded || fail "the dialog shows without the font libraries loaded"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Escape
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "the dialog ended with $EXIT_CODE"
  echo "$w $h"
}

dejavu=$(fc-match -f '%{file}' 'DejaVu Sans')
condensed=$(fc-match -f '%{file}' 'DejaVu Sans Condensed')
[[ "$dejavu" == */DejaVuSans.ttf && "$condensed" == */DejaVuSansCondensed.ttf ]] ||
  fail "fonts-dejavu-core is not installed"

usual=$(dialog_size)
only_dejavu=$(export FONTCONFIG_FILE; FONTCONFIG_FILE=$(font_config only-dejavu "$dejavu"); dialog_size)
[[ "$usual" == "$only_dejavu" ]] || fail "the dialog is $usual, but $only_dejavu with DejaVu Sans alone"
other=$(export FONTCONFIG_FILE; FONTCONFIG_FILE=$(font_config only-condensed "$condensed"); dialog_size)
[[ "$other" != "$usual" ]] || fail "with DejaVu Sans Condensed alone the dialog keeps DejaVu Sans's size $usual"

# A font library that cannot be loaded is named before the dialog's own line, in a mount
# namespace of the program's own where the library's file reads as empty.
ttf=$(ldconfig -p | awk '/libSDL2_ttf-2\.0\.so\.0 / && !ttf { ttf = $NF } END { print ttf }')
[[ -n "$ttf" ]] || fail "ldconfig knows no libSDL2_ttf-2.0.so.0"
unshare -m sh -c 'mount --bind /dev/null "$1" && exec "$2" /c' sh "$ttf" "$KELVO" >"$WORK/stdout" 2>"$WORK/stderr" &
KELVO_PID=$!
wait_exit
[[ "$EXIT_CODE" == 2 ]] || fail "the dialog without its font library ended with $EXIT_CODE"
[[ "$(head -n1 "$WORK/stderr")" == "kelvo: "*libSDL2_ttf-2.0.so.0:* &&
  "$(tail -n +2 "$WORK/stderr")" == "kelvo: cannot show the dialog: fontconfig finds no sans-serif font" ]] ||
  fail "the dialog without its font library said: $(cat "$WORK/stderr")"

export FONTCONFIG_FILE
FONTCONFIG_FILE=$(font_config none)
start_kelvo /c
wait_exit
[[ "$EXIT_CODE" == 2 ]] || fail "the dialog without a font ended with $EXIT_CODE"
[[ "$(cat "$WORK/stderr")" == "kelvo: cannot show the dialog: fontconfig finds no sans-serif font" ]] ||
  fail "the dialog without a font said: $(cat "$WORK/stderr")"
xdotool search --name '^Kelvo Setting$' >/dev/null 2>&1 && fail "a dialog without a font showed"

start_kelvo
wait_window ScreenSaver.OWLSample >/dev/null || fail "no saver without a font"
wait_readout
font_libraries_loaded && fail "the saver loaded the font libraries"
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "the saver without a font ended with $EXIT_CODE"

echo "font: DejaVu Sans $usual, DejaVu Sans Condensed alone $other; without a font the dialog ended with 2 and the saver ran"
