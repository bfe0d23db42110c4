#!/usr/bin/env bash
# Kelvo under MATE's screen-saver daemon, installed as a package installs it (cmake --install into
# a root that a mount namespace of the test's own lays over /usr) and with a session bus of the
# test's own: the daemon's settings window offers Kelvo, which typing its name chooses and stores,
# and previews it; `mate-screensaver-command --activate` has the daemon run Kelvo drawing in the
# daemon's window, `--deactivate` ends it, and nothing of it is left.
#   mate_screensaver_test.sh path/to/kelvo BUILD_DIR
set -euo pipefail
if [[ -z "${KELVO_MOUNT_NAMESPACE:-}" ]]; then
  ((EUID == 0)) || { echo "FAIL: run as root: the test lays the installed files over /usr" >&2; exit 1; }
  KELVO_MOUNT_NAMESPACE=1 exec unshare --mount --propagation private -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
build=${2:?usage: $0 path/to/kelvo BUILD_DIR}
for tool in mate-screensaver mate-screensaver-command mate-screensaver-preferences gsettings dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done

DESTDIR="$WORK/root" cmake --install "$build" --prefix /usr >/dev/null
mount -t overlay overlay -o "lowerdir=$WORK/root/usr:/usr" /usr
unmount_usr() { umount --lazy /usr; }
at_exit unmount_usr
[[ "$(readlink -f /usr/libexec/xscreensaver/kelvo)" == /usr/bin/kelvo ]] ||
  fail "libexec/xscreensaver/kelvo does not lead to bin/kelvo"

start_xvfb 1024x768
: >"$WORK/stderr"  # the daemons keep kelvo's stderr; the waits quote this one
# A user's own session: a home, dconf's settings under XDG_CONFIG_HOME, a bus of its own.
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" NO_AT_BRIDGE=1
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
dbus-daemon --session --nofork --print-address=3 3>"$WORK/bus" 2>"$WORK/bus.log" &
HELPER_PIDS+=($!)
wait_until "no session bus: $(cat "$WORK/bus.log")" test -s "$WORK/bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/bus")
export DBUS_SESSION_BUS_ADDRESS

# kelvo_of PID: the pid of the kelvo that the process runs, if any.
kelvo_of() {
  local child
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    [[ "$(cat "/proc/$child/comm" 2>/dev/null)" == kelvo ]] && echo "$child"
  done
  return 0
}
runs_kelvo() { [[ -n "$(kelvo_of "$1")" ]]; }
# drawing_in_daemon_window PID WHAT: the kelvo that PID runs draws its readout in the window the
# daemon handed over (XSCREENSAVER_WINDOW), with no window of its own.
drawing_in_daemon_window() {
  local saver window
  saver=$(kelvo_of "$1")
  window=$(tr '\0' '\n' <"/proc/$saver/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
  [[ -n "$window" ]] && xwininfo -id "$window" >/dev/null 2>&1 || fail "$2: no daemon window given to kelvo"
  wait_readout
  xdotool search --name "^$SAVER_WINDOW\$" >/dev/null 2>&1 && fail "$2: kelvo opened a window of its own"
  echo "$saver"
}
theme() { gsettings get org.mate.screensaver themes; }
shown() { xdotool search --onlyvisible --name "^$1\$" >"$WORK/window" 2>/dev/null; }
kelvo_chosen() { [[ "$(theme)" == "['screensavers-kelvo']" ]]; }

# The settings window: Kelvo is in its list of savers; typing the name selects it.
snapshot before
mate-screensaver-preferences >"$WORK/preferences.log" 2>&1 &
preferences=$!
HELPER_PIDS+=("$preferences")
wait_until "no settings window" shown "Screensaver Preferences"
wait_until "the settings window was not drawn" screen_differs before  # it then takes keys
xdotool windowfocus --sync "$(sed -n 1p "$WORK/window")"
xdotool type Kelvo
wait_until "typing Kelvo did not choose it: themes $(theme)" kelvo_chosen
[[ "$(gsettings get org.mate.screensaver mode)" == "'single'" ]] || fail "the daemon is not set to one saver"
wait_until "the settings window shows no preview of Kelvo" runs_kelvo "$preferences"
preview=$(drawing_in_daemon_window "$preferences" "preview")
screenshot "$WORK/mate-preferences.png"
kill "$preferences"
wait_until "the preview's kelvo outlived the settings window" test ! -e "/proc/$preview"

mate-screensaver --no-daemon >"$WORK/daemon.log" 2>&1 &
daemon=$!
HELPER_PIDS+=("$daemon")
wait_until "the daemon did not start: $(cat "$WORK/daemon.log")" mate-screensaver-command --query >/dev/null 2>&1
mate-screensaver-command --activate
wait_until "the daemon did not start kelvo: $(cat "$WORK/daemon.log")" runs_kelvo "$daemon"
saver=$(drawing_in_daemon_window "$daemon" "activated")
screenshot "$WORK/mate-active.png"
[[ -n "${KELVO_PICTURES:-}" ]] && cp "$WORK"/mate-*.png "$KELVO_PICTURES/"

mate-screensaver-command --deactivate
wait_until "kelvo still runs after --deactivate" test ! -e "/proc/$saver"
[[ "$(mate-screensaver-command --query)" == *"is inactive"* ]] || fail "the daemon is still active"
wait_until "the readout stays on the screen after --deactivate" eval '! readout_shown'
runs_kelvo "$daemon" && fail "the daemon runs another kelvo"
xdotool search --name "^$SAVER_WINDOW\$" >/dev/null 2>&1 && fail "a window of kelvo is left"
echo "mate-screensaver: Kelvo offered and chosen in the settings window, previewed, run by --activate" \
  "in the daemon's window, ended by --deactivate, nothing left"
