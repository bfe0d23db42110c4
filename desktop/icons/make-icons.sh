#!/usr/bin/env bash
# Writes the icon in the hicolor theme's layout: the SVG from the generator, the PNGs rendered
# from it, but for the 16-pixel one, which the generator draws for its size.
#   desktop/icons/make-icons.sh path/to/kelvo_make_icon [DIR]   (DIR: desktop/icons/hicolor)
set -euo pipefail
tool=${1:?usage: $0 path/to/kelvo_make_icon [DIR]}
out=${2:-$(dirname "$0")/hicolor}
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing (librsvg2-bin)" >&2; exit 1; }

mkdir -p "$out/scalable/apps"
"$tool" >"$out/scalable/apps/kelvo.svg"
for size in 16 32 48 64 128 256; do
  mkdir -p "$out/${size}x${size}/apps"
  svg="$out/scalable/apps/kelvo.svg"
  ((size == 16)) && "$tool" 16 >"$out/small.svg" && svg="$out/small.svg"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "$out/${size}x${size}/apps/kelvo.png"
done
rm -f "$out/small.svg"
