# Shared by the end-to-end tests and the scripts that run the real program: an X server of their
# own (kept as it is between clients), the program, waiting for windows, pictures and the end of
# the process.
source "$(dirname "${BASH_SOURCE[0]}")/failure_report.sh"

KELVO=${1:?usage: $0 path/to/kelvo}
SAVER_WINDOW=ScreenSaver.OWLSample  # the saver window's title, timedisplay/dot_time_window.h's kSaverWindowName
WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
XVFB_PID=""
XEPHYR_PID=""
KELVO_PID=""
HELPER_PIDS=()  # the scripts' own tools, ended with them

cleanup() {
  [[ -n "$KELVO_PID" ]] && kill "$KELVO_PID" 2>/dev/null || true
  [[ -n "$XEPHYR_PID" ]] && kill "$XEPHYR_PID" 2>/dev/null || true
  for pid in "${HELPER_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  [[ -n "$XVFB_PID" ]] && kill -CONT "$XVFB_PID" 2>/dev/null && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
at_exit cleanup

for tool in Xvfb xdotool xwininfo xwd import convert compare; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done

# How long a wait for a state may take before it fails: long, since a busy machine is slow.
PATIENCE=60

# wait_until WHAT COMMAND...: runs COMMAND until it succeeds; fails with WHAT after PATIENCE.
wait_until() {
  local what=$1 deadline=$((SECONDS + PATIENCE))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || fail "$what"
    sleep 0.05
  done
}

# start_xvfb WIDTHxHEIGHT [DEPTH [XVFB_ARG...]]: a new X server on a free display (24-bit colour
# unless DEPTH says otherwise), exported as DISPLAY.
start_xvfb() {
  local number
  number=$(mktemp "$WORK/display.XXXXXX")  # new each time: an old number must not be read
  Xvfb -displayfd 3 -screen 0 "${1}x${2:-24}" "${@:3}" -nolisten tcp -noreset 3>"$number" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  wait_until "Xvfb did not start" test -s "$number"
  export DISPLAY=":$(head -n1 "$number")"
  SCREEN="$1+0+0"
}

# start_xephyr HOST_SIZE XEPHYR_ARG...: a nested X server (several monitors, a screen xrandr can
# resize) in a new Xvfb of HOST_SIZE; DISPLAY names the nested one.
start_xephyr() {
  start_xvfb "$1"
  shift
  local number
  number=$(mktemp "$WORK/display.XXXXXX")
  Xephyr -displayfd 3 -nolisten tcp -noreset "$@" 3>"$number" 2>"$WORK/xephyr.log" &
  XEPHYR_PID=$!
  wait_for "$PATIENCE" test -s "$number" || fail "Xephyr did not start: $(cat "$WORK/xephyr.log")"
  export DISPLAY=":$(head -n1 "$number")"
}

stop_xephyr() {
  kill "$XEPHYR_PID" 2>/dev/null || true
  wait "$XEPHYR_PID" 2>/dev/null || true
  XEPHYR_PID=""
  stop_xvfb
}

stop_xvfb() {
  kill "$XVFB_PID" 2>/dev/null || true
  wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=""
}

# start_kelvo ARG...: the program in the background; its pid in KELVO_PID. SIGINT is left as a
# terminal leaves it, not ignored as for a script's background job.
start_kelvo() {
  env --default-signal=INT "$KELVO" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  KELVO_PID=$!
}

# wait_window NAME: the id of the first visible window of that name; fails when the program
# ends or PATIENCE runs out first.
wait_window() {
  local deadline=$((SECONDS + PATIENCE)) id=""
  while ((SECONDS < deadline)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sed -n 1p || true)
    [[ -n "$id" ]] && { echo "$id"; return 0; }
    kill -0 "$KELVO_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wait_exit: waits for the program's end; its exit code in EXIT_CODE; fails after PATIENCE.
wait_exit() {
  wait_until "kelvo still runs after $PATIENCE s" ended
  EXIT_CODE=0
  wait "$KELVO_PID" || EXIT_CODE=$?
  KELVO_PID=""
}

still_running() { kill -0 "$KELVO_PID" 2>/dev/null; }
ended() { ! still_running; }

# geometry WINDOW: "X Y WIDTH HEIGHT" of a window, in screen coordinates.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
    /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# screenshot FILE: the whole screen as PNG.
screenshot() { import -window root "$1"; }

# snapshot NAME: the screen's pixels now, kept under NAME for screen_differs.
snapshot() { xwd -root -silent >"$WORK/$1.xwd"; }
# screen_differs NAME: the screen is no longer as snapshot NAME kept it; NAME then keeps the new one.
screen_differs() {
  xwd -root -silent >"$WORK/$1.new.xwd"
  cmp -s "$WORK/$1.xwd" "$WORK/$1.new.xwd" && return 1
  mv "$WORK/$1.new.xwd" "$WORK/$1.xwd"
}

# readout_shown: the saver's readout, yellow discs and grey dots, is on the screen.
readout_shown() {
  screenshot "$WORK/readout.png"
  (($(colour_count "$WORK/readout.png" "$SCREEN" FFFF64) > 500 &&
    $(colour_count "$WORK/readout.png" "$SCREEN" 505050) > 150))
}
wait_readout() { wait_until "no readout on the screen: $(cat "$WORK/stderr")" readout_shown; }

# wait_frames N: N more frames of the saver have been shown. Messages go before frames, so after
# two every input sent before this call has been taken.
wait_frames() {
  snapshot frames
  for ((i = 0; i < $1; ++i)); do
    wait_until "the saver stopped drawing" screen_differs frames
  done
}

# colour_count FILE GEOMETRY COLOUR: pixels of exactly that colour (hex RRGGBB) in the region.
colour_count() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:- |
    awk -v c="#$3" 'toupper($3) == toupper(c) { n += $1 } END { print n + 0 }'
}

# wait_for SECONDS COMMAND...: until COMMAND succeeds; fails on time-out.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# colours FILE GEOMETRY: the distinct colours in the region, one per line.
colours() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:- | awk '{ print toupper($3) }'
}
