#!/usr/bin/env bash
# The same frames drawn by the Windows build under Wine and by the Linux build on its own window
# system: for each screen size, time of day and settings of the table, the time display's window
# after some frames, pixel for pixel. Prints each case's colours; KELVO_E2E_SHOTS, when set, keeps
# the pictures and, for a case that differs, the difference.
source "$(dirname "$0")/wine_lib.sh"
LINUX_DRAW="${3:?usage: $0 kelvo.scr preview_host.exe LINUX_BUILD}/tests/differential/draw_frames"
[[ -x "$LINUX_DRAW" ]] || fail "no Linux frame drawer at $LINUX_DRAW (scripts/test.sh builds it first)"
WINDOWS_DRAW="$(dirname "$2")/draw_frames.exe"

# screen | hour minute second | MoveSpeed Angle RotateSpeed | frames
cases=(
  "1024x768 12 34 56 3 40 5 4"
  "1024x768 23 59 59 -7 90 13 12"
  "1024x768 0 0 0 25 75 1 40"
  "800x600 9 5 0 10 0 30 7"
  "800x600 17 48 3 -2 20 359 30"
  "800x600 6 7 8 4 120 9 10"
)
screen=""
differences=0
for case in "${cases[@]}"; do
  read -r size rest <<<"$case"
  if [[ "$size" != "$screen" ]]; then
    stop_wine
    stop_xvfb
    start_xvfb "$size"
    [[ -d "$WINEPREFIX" ]] || start_wine
    screen=$size
  fi
  name="${case// /_}"
  "$WINE" "$WINDOWS_DRAW" "Z:${WORK//\//\\}\\$name-windows.ppm" $rest || fail "$case: the Windows drawer failed"
  "$LINUX_DRAW" "$WORK/$name-linux.ppm" $rest || fail "$case: the Linux drawer failed"
  differing=$(compare -metric AE "$WORK/$name-windows.ppm" "$WORK/$name-linux.ppm" "$WORK/$name-difference.png" 2>&1 || true)
  colours=$(convert "$WORK/$name-linux.ppm" -format %c histogram:info:- | awk '{ printf "%s %s; ", $1, $3 }')
  echo "$case: $differing differing pixels; $colours"
  ((differing == 0)) || differences=$((differences + 1))
  if [[ -n "${KELVO_E2E_SHOTS:-}" ]]; then
    mkdir -p "$KELVO_E2E_SHOTS"
    cp "$WORK/$name-"*.p* "$KELVO_E2E_SHOTS/" 2>/dev/null || true
  fi
  (( $(colour_count "$WORK/$name-linux.ppm" "$size+0+0" FFFF64) > 0 )) || fail "$case: no disc drawn"
done
((differences == 0)) || fail "$differences cases differ between the builds"
echo "wine differential: all ${#cases[@]} cases pixel-identical"
