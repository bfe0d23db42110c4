#!/usr/bin/env bash
# Another X client floods the saver's window with synthetic exposures, new shapes, property events
# and messages, as fast as the server carries them (asked for 1 M a second): for 10 s of it the
# saver keeps drawing the readout and its resident memory, at its peak, stays within 10 MB of what
# it was before; after the flood, the readout that another window covered is drawn again once
# that window is gone, and SIGTERM ends the saver during another flood. The clock stands still,
# so that only an exposure redraws dots that did not change. The settings dialog, flooded as
# long, stays within the same bound and still takes Escape, which ends it with 1.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
PREVIEW_TOOL=${2:?usage: $0 kelvo preview_window dialog_template event_flood}
FLOOD=${4:?usage: $0 kelvo preview_window dialog_template event_flood}
RATE=1000000
# A sanitized build reads events a few times slower than the X server sends them at that rate,
# and a read that never finds the connection empty never ends: it is flooded at a quarter.
libraries=$(ldd "$KELVO")
[[ "$libraries" == *libasan* ]] && RATE=250000
SECONDS_OF_FLOOD=10
MOST_GROWTH_KB=$((10 * 1024))
# A sanitized build keeps freed memory aside to catch its later use: only a little here, so that
# its resident memory tells what the program holds, as a Release build's does.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=1"

kilobytes() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$KELVO_PID/status"; }

# flood NAME: the flood at the window, its reports in NAME.out, once it has begun.
flood() {
  "$FLOOD" "$window" "$RATE" >"$WORK/$1.out" &
  FLOOD_PID=$!
  HELPER_PIDS+=("$FLOOD_PID")
  wait_until "the flood did not begin" grep -q flooding "$WORK/$1.out"
}
seconds_flooded() { grep -c sent "$WORK/$1.out" || true; }
flooded_long_enough() { (($(seconds_flooded "$1") >= SECONDS_OF_FLOOD)); }
stop_flood() {
  kill "$FLOOD_PID" 2>/dev/null || true  # it ends by itself once the window is gone
  wait "$FLOOD_PID" 2>/dev/null || true
}
# within_bound NAME: the peak resident memory is at most MOST_GROWTH_KB above `before`.
within_bound() {
  peak=$(kilobytes VmHWM)
  ((peak - before <= MOST_GROWTH_KB)) ||
    fail "$1: resident memory grew from $before kB to a peak of $peak kB under the flood"
}

mkdir -p "$XDG_CONFIG_HOME/kelvo"
printf '[Screen Saver.Kelvo]\r\nMoveSpeed=0\r\nRotateSpeed=0\r\n' >"$XDG_CONFIG_HOME/kelvo/CONTROL.INI"
start_xvfb 1024x768
start_kelvo
window=$(wait_window "$SAVER_WINDOW") || fail "no saver window: $(cat "$WORK/stderr")"
wait_readout
before=$(kilobytes VmRSS)

flood first
wait_frames 2
wait_readout
wait_until "the flood did not last $SECONDS_OF_FLOOD s" flooded_long_enough first
still_running || fail "the saver ended under the flood: $(cat "$WORK/stderr")"
within_bound saver
saver_before=$before saver_peak=$peak
wait_frames 2
stop_flood
wait_frames 2
wait_readout

# Two frames after the window went, its exposure has been taken: at least half the readout's
# yellow is back, where the seconds redrawn alone are far less.
shown=$(colour_count "$WORK/readout.png" "$SCREEN" FFFF64)
coproc COVER { "$PREVIEW_TOOL" 1024 768; }
HELPER_PIDS+=("$COVER_PID")
read -r _ <&"${COVER[0]}" || fail "no covering window"
echo destroy >&"${COVER[1]}" && read -r _ <&"${COVER[0]}"
eval "exec ${COVER[1]}>&-"
wait_frames 2
screenshot "$WORK/exposed.png"
redrawn=$(colour_count "$WORK/exposed.png" "$SCREEN" FFFF64)
((redrawn * 2 >= shown)) || fail "of the readout's $shown yellow pixels $redrawn were drawn again after a window covered it"

flood second
kill -TERM "$KELVO_PID"
wait_exit
[[ "$EXIT_CODE" == 143 ]] || fail "SIGTERM under a flood: exit code $EXIT_CODE, not killed by it"
[[ ! -s "$WORK/stderr" ]] || fail "stderr: $(cat "$WORK/stderr")"

start_kelvo /c
window=$(wait_window "Kelvo Setting") || fail "no settings dialog: $(cat "$WORK/stderr")"
before=$(kilobytes VmRSS)
flood dialog
wait_until "the flood did not last $SECONDS_OF_FLOOD s" flooded_long_enough dialog
within_bound dialog
xdotool key Escape
wait_exit
[[ "$EXIT_CODE" == 1 ]] || fail "Escape under a flood: the dialog ended with $EXIT_CODE, expected 1"
stop_flood

rates=$(awk '/sent/ { printf "%s%d", n++ ? ", " : "", $1 }' "$WORK/first.out")
echo "event flood: events sent a second: $rates; the saver's resident memory $saver_before kB before," \
  "a peak of $saver_peak kB, the dialog's $before and $peak kB; the readout drawn during and after;" \
  "SIGTERM ended the saver during another flood, Escape the dialog"
