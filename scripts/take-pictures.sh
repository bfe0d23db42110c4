#!/usr/bin/env bash
# Runs the real program in Xvfb and writes screenshots of the saver and of the settings dialog.
#   scripts/take-pictures.sh path/to/kelvo [output folder, default docs/pictures]
set -euo pipefail
kelvo=${1:?usage: $0 path/to/kelvo [folder]}
out=${2:-docs/pictures}
mkdir -p "$out"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 200); do [[ -s "$work/display" ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_CONFIG_HOME="$work/config"

window() {  # NAME: the first visible window of that name, waiting for it
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 && return 0
    sleep 0.05
  done
  return 1
}

xdotool mousemove 1279 719
"$kelvo" & pid=$!
window ScreenSaver.OWLSample >/dev/null
sleep 1.5
import -window root "$out/saver.png"
xdotool key Escape
wait "$pid" || true

"$kelvo" /c & pid=$!
dialog=$(window "Kelvo Setting")
sleep 0.5
import -window "$dialog" "$out/settings.png"
xdotool windowfocus "$dialog"
sleep 0.2
xdotool key Escape
wait "$pid" || true
echo "wrote $out/saver.png and $out/settings.png"
