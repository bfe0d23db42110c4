# Shared by the Wayland end-to-end tests and the scripts that run the real program under a
# Wayland compositor: headless sway with the pixman renderer, its outputs, the program, waiting,
# screenshots and input. Sourced after x_session.sh, whose program, waits and pictures it shares.

for tool in sway swaymsg grim wtype unshare; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done

SWAY_PID=""
SWAY_RUNTIME=""
# The outputs' own background, which no covered output shows.
SWAY_BACKGROUND=3060A0

stop_sway() {
  [[ -n "$SWAY_PID" ]] || return 0
  kill "$SWAY_PID" 2>/dev/null || true
  wait "$SWAY_PID" 2>/dev/null || true
  SWAY_PID=""
  unset WAYLAND_DISPLAY SWAYSOCK
}
at_exit stop_sway

# start_sway WIDTHxHEIGHT: a headless sway of one output that size, with neither X display nor
# input devices of its own; WAYLAND_DISPLAY and SWAYSOCK name it and DISPLAY is unset, as on a
# Wayland desktop without Xwayland.
start_sway() {
  SWAY_RUNTIME=$(mktemp -d "$WORK/sway.XXXXXX")
  chmod 700 "$SWAY_RUNTIME"
  cat >"$SWAY_RUNTIME/config" <<EOF
xwayland disable
output HEADLESS-1 resolution $1 position 0 0 background #$SWAY_BACKGROUND solid_color
EOF
  # sway refuses to run as root: it runs as an ordinary user of a user namespace of its own, with
  # a mount and a network namespace of its own too, so that nothing it makes (an X display number,
  # an abstract socket) meets anyone else's. Its sockets, in SWAY_RUNTIME, are reached as files.
  XDG_RUNTIME_DIR="$SWAY_RUNTIME" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_HEADLESS_OUTPUTS=1 env -u DISPLAY -u WAYLAND_DISPLAY \
    unshare --user --mount --net --map-user=1000 --map-group=1000 \
    sway -c "$SWAY_RUNTIME/config" >"$WORK/sway.log" 2>&1 &
  SWAY_PID=$!
  wait_until "sway did not start" sway_ready
  unset DISPLAY
  export WAYLAND_DISPLAY="$SWAY_RUNTIME/wayland-1"
  SCREEN="$1+0+0"
}

# The compositor answers on its IPC socket once its outputs are made.
sway_ready() {
  kill -0 "$SWAY_PID" 2>/dev/null || fail "sway ended: $(tail -n 5 "$WORK/sway.log")"
  local socket
  for socket in "$SWAY_RUNTIME"/sway-ipc.*.sock; do
    [[ -S "$socket" && -S "$SWAY_RUNTIME/wayland-1" ]] || return 1
    export SWAYSOCK="$socket"
    swaymsg -t get_outputs >/dev/null 2>&1
    return
  done
  return 1
}

# add_output WIDTHxHEIGHT X: one more headless output of that size, at X on the same row.
add_output() {
  local before after name
  before=$(output_names)
  swaymsg create_output >/dev/null
  wait_until "no new output" new_output "$before"
  after=$(output_names)
  name=$(comm -13 <(echo "$before") <(echo "$after"))
  swaymsg output "$name" resolution "$1" position "$2" 0 background "#$SWAY_BACKGROUND" solid_color >/dev/null
}
output_names() { swaymsg -t get_outputs -r | sed -n 's/^ *"name": "\(.*\)",$/\1/p' | sort; }
new_output() { [[ "$(output_names)" != "$1" ]]; }

# covered FILE GEOMETRY: the picture shows nothing of the outputs' own background there.
covered() { (($(colour_count "$1" "$2" "$SWAY_BACKGROUND") == 0)); }

# While sway runs, pictures are of what its outputs show, in place of the X screen's of
# x_session.sh (grim draws no cursor): screenshot FILE as PNG, snapshot and screen_differs as
# there. They are taken without transparency, which grim gives what no output shows when the
# outputs differ in size.
grab() { if [[ -n "$SWAY_PID" ]]; then grim -t ppm -; else xwd -root -silent; fi; }
screenshot() { if [[ -n "$SWAY_PID" ]]; then grim -t ppm - | convert ppm:- "$1"; else import -window root "$1"; fi; }
snapshot() { grab >"$WORK/$1.picture"; }
screen_differs() {
  grab >"$WORK/$1.new.picture"
  cmp -s "$WORK/$1.picture" "$WORK/$1.new.picture" && return 1
  mv "$WORK/$1.new.picture" "$WORK/$1.picture"
}

# type_key KEY: one key pressed and released through a virtual keyboard, as xdotool does on X.
type_key() { wtype -s 300 -k "$1"; }

# start_pointer TOOL WIDTHxHEIGHT: a mouse of the test's own that lasts
# (tests/e2e/tools/virtual_pointer) over the outputs' box of that size, so that the program keeps
# its pointer between steps; pointer STEP... gives it steps ("move X Y", "press", "release"), each
# taken by the compositor before the next; stop_pointer ends it.
start_pointer() {
  coproc POINTER { "$1" "${2%x*}" "${2#*x}" 2>>"$WORK/pointer.log"; }
  HELPER_PIDS+=("$POINTER_PID")
  local answer=""
  read -r -t "$PATIENCE" -u "${POINTER[0]}" answer || true
  [[ "$answer" == ready ]] || fail "the test's mouse did not come: $(cat "$WORK/pointer.log")"
}
pointer() {
  local step answer
  for step in "$@"; do
    echo "$step" >&"${POINTER[1]}"
    answer=""
    read -r -t "$PATIENCE" -u "${POINTER[0]}" answer || true
    [[ "$answer" == ok ]] || fail "the test's mouse did not take \"$step\": $(cat "$WORK/pointer.log")"
  done
}
stop_pointer() {
  local pid=$POINTER_PID
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# click X Y: the left button pressed and released there.
click() { pointer "move $1 $2" press release; }

# centre_of FILE COLOUR: "X Y", the middle of the box around the pixels of that colour in SCREEN.
centre_of() {
  convert "$1" -crop "$SCREEN" +repage -alpha off -fill black +opaque "#$2" -format '%@' info: |
    awk -F'[x+]' '$1 > 0 { print $3 + int($1 / 2), $4 + int($2 / 2) }'
}
