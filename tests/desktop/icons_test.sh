#!/usr/bin/env bash
# The icon kept in the tree is what its generator makes of the readout's glyphs now: the SVG
# byte for byte, each PNG pixel for pixel (within rounding).
#   icons_test.sh path/to/kelvo_make_icon
source "$(dirname "$0")/../../scripts/lib/failure_report.sh"
tool=${1:?usage: $0 path/to/kelvo_make_icon}
icons=$(dirname "$0")/../../desktop/icons
fresh=$(mktemp -d)
remove_fresh() { rm -rf "$fresh"; }
at_exit remove_fresh
command -v compare >/dev/null || fail "compare is missing (imagemagick)"

"$icons/make-icons.sh" "$tool" "$fresh"
cmp -s "$fresh/scalable/apps/kelvo.svg" "$icons/hicolor/scalable/apps/kelvo.svg" ||
  fail "kelvo.svg is out of date: run desktop/icons/make-icons.sh"
for size in 16 32 48 64 128 256; do
  png="${size}x${size}/apps/kelvo.png"
  [[ "$(identify -format %wx%h "$icons/hicolor/$png")" == "${size}x${size}" ]] || fail "$png is not $size px"
  differing=$(compare -metric AE -fuzz 2% "$fresh/$png" "$icons/hicolor/$png" null: 2>&1 || true)
  [[ "$differing" == 0 ]] || fail "$png is out of date ($differing pixels differ): run desktop/icons/make-icons.sh"
done
[[ "$(find "$icons/hicolor" -type f | wc -l)" == 7 ]] || fail "desktop/icons/hicolor holds other files"
echo "icons: up to date"
