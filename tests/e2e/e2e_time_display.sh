#!/usr/bin/env bash
# The time display in a real X server at 640 x 480 and 1920 x 1080: a black screen with grey
# dots and yellow discs in the middle band, a readout that moves between two screenshots, nothing
# but black outside the band, and exit code 0 on a key (scripts/measure-saver.sh measures what
# it costs). KELVO_E2E_SHOTS, when set, is a folder that keeps the screenshots.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"

# drawn_box FILE: "WIDTHxHEIGHT+X+Y" of what is not black.
drawn_box() { convert "$1" -bordercolor black -border 1 -trim -format '%wx%h+%[fx:page.x-1]+%[fx:page.y-1]' info:; }

check_size() {  # WIDTH HEIGHT
  local width=$1 height=$2 shots="$WORK/shots-$1x$2"
  mkdir -p "$shots"
  start_xvfb "${width}x${height}"
  xdotool mousemove 10 10
  start_kelvo
  wait_window "$SAVER_WINDOW" >/dev/null || fail "$width x $height: no saver window"
  wait_readout
  cp "$WORK/readout.png" "$shots/first.png"
  wait_frames 1
  screenshot "$shots/second.png"
  if [[ -n "${KELVO_E2E_SHOTS:-}" ]]; then
    mkdir -p "$KELVO_E2E_SHOTS"
    for f in first second; do cp "$shots/$f.png" "$KELVO_E2E_SHOTS/${width}x${height}-$f.png"; done
  fi

  # The defaults (tilt 40 degrees) keep every drawn pixel within 164 rows of the middle.
  local reach=164 middle=$((height / 2))
  local band="${width}x$((2 * reach))+0+$((middle - reach))"
  local above="${width}x$((middle - reach))+0+0"
  local below="${width}x$((height - middle - reach))+0+$((middle + reach))"
  for shot in first second; do
    local file="$shots/$shot.png"
    [[ "$(colours "$file" "$above")" == "#000000" ]] || fail "$width x $height, $shot: not black above the band"
    [[ "$(colours "$file" "$below")" == "#000000" ]] || fail "$width x $height, $shot: not black below the band"
    local grey yellow
    grey=$(colour_count "$file" "$band" 505050)
    yellow=$(colour_count "$file" "$band" FFFF64)
    ((grey > 150)) || fail "$width x $height, $shot: $grey grey dots"
    ((yellow > 500)) || fail "$width x $height, $shot: $yellow yellow disc pixels"
    echo "$width x $height, $shot: $grey grey pixels, $yellow yellow pixels, drawn in $(drawn_box "$file")"
  done
  local first second
  first=$(drawn_box "$shots/first.png")
  second=$(drawn_box "$shots/second.png")
  [[ "$first" != "$second" ]] || fail "$width x $height: the readout did not move ($first)"

  xdotool key a
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$width x $height: exit code $EXIT_CODE after a key"
  stop_xvfb
}

check_size 640 480
check_size 1920 1080
echo "time display: all cases passed"
