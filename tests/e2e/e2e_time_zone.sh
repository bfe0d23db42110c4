#!/usr/bin/env bash
# The saver's time zone: with TZ unset it reads the system's zone file once, not at every frame;
# a TZ the user set is the one it keeps. Seen from the files the saver opens and stats (strace).
source "$(dirname "$0")/../../scripts/lib/x_session.sh"
command -v strace >/dev/null || fail "strace is missing: scripts/install-deps.sh --test installs it"

# zone_files CASE ENV...: runs the saver for some frames under strace with ENV, ends it with a
# key; ZONE_CALLS is how many calls named /etc/localtime. A leak check cannot stop a traced
# process's threads, so a sanitized build checks none here.
zone_files() {
  local name=$1 trace="$WORK/trace-$1"
  shift
  start_xvfb 640x480
  xdotool mousemove 10 10
  env --default-signal=INT "$@" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -qq -e trace=%file -o "$trace" "$KELVO" >"$WORK/stdout" 2>"$WORK/stderr" &
  KELVO_PID=$!
  wait_window "$SAVER_WINDOW" >/dev/null || fail "$name: no saver window"
  wait_readout
  wait_frames 5
  xdotool key a
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$name: exit code $EXIT_CODE after a key"
  stop_xvfb
  ZONE_CALLS=$(grep -c '"/etc/localtime"' "$trace" || true)
}

zone_files unset -u TZ
# Opened once to be read; each frame would stat it again.
((ZONE_CALLS >= 1 && ZONE_CALLS <= 2)) || fail "TZ unset: /etc/localtime named $ZONE_CALLS times"
zone_files set TZ=XYZ-3
((ZONE_CALLS == 0)) || fail "TZ set: /etc/localtime named $ZONE_CALLS times, the user's zone overridden"
echo "time zone: all cases passed"
