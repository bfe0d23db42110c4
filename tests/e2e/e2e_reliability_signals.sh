#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the saver, and cancel the settings dialog even with an edited box
# (CONTROL.INI byte for byte), after which the program dies of that signal, as its parent's
# waitpid tells (a shell's exit code cannot tell such a death from an exit with 128 + the
# signal's number): without a word on stderr, no window of it left, also while the X server has
# stopped answering and the program may wait in a round trip that never ends; each says how long
# the ending took. A signal that the program was started with ignored (nohup) stays so.
source "$(dirname "$0")/reliability_lib.sh"
command -v perl >/dev/null || fail "perl is missing"
start_xvfb 1024x768
mkdir -p "$(dirname "$INI")"
printf '[Screen Saver.Kelvo]\r\nMoveSpeed=4\r\nAngle=30\r\nRotateSpeed=6\r\n' >"$INI"
cp "$INI" "$WORK/before.ini"

# start_kelvo ARG...: the program as the child of a perl that writes into $WORK/ending how it
# ended, "exited N" or "killed by SIGNAME"; KELVO_PID is the program's own.
start_kelvo() {
  rm -f "$WORK/child" "$WORK/ending"
  env --default-signal=INT perl -MConfig -e '
    my ($work, @command) = @ARGV;
    sub put { open my $f, ">", "$work/$_[0].new" or die; print $f "$_[1]\n"; close $f;
              rename "$work/$_[0].new", "$work/$_[0]" or die }
    my $pid = fork // die "fork: $!\n";
    unless ($pid) { exec { $command[0] } @command or die "exec: $!\n" }
    put("child", $pid);
    waitpid $pid, 0;
    my @names = split " ", $Config{sig_name};
    put("ending", $? & 127 ? "killed by SIG$names[$? & 127]" : "exited " . ($? >> 8));
  ' "$WORK" "$KELVO" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  HELPER_PIDS+=($!)
  wait_until "the program did not start" test -s "$WORK/child"
  KELVO_PID=$(<"$WORK/child")
}

# signal_ends SIGNAL WHAT: the signal ends the running program, which dies of it.
signal_ends() {
  local sent ending
  sent=$(now_ms)
  kill -"$1" "$KELVO_PID"
  wait_until "$2: still running after $PATIENCE s" test -s "$WORK/ending"
  ENDED_AFTER_MS=$(($(now_ms) - sent))
  KELVO_PID=""
  ending=$(<"$WORK/ending")
  [[ "$ending" == "killed by SIG$1" ]] || fail "$2: $ending, expected killed by SIG$1"
  said "" "$2"
  cmp -s "$INI" "$WORK/before.ini" || fail "$2 changed CONTROL.INI"
  echo "$2: $ending after $ENDED_AFTER_MS ms"
}

# nothing_left WHAT: no window of the program is on the (answering) X server.
nothing_left() {
  local windows
  windows=$(xdotool search --name "^($SAVER_WINDOW|Kelvo Setting)\$" 2>/dev/null || true)
  [[ -z "$windows" ]] || fail "$1: windows left: $windows"
}

for signal in TERM INT HUP; do
  start_saver
  signal_ends "$signal" "SIG$signal to the saver"
  nothing_left "SIG$signal to the saver"
  start_edited_dialog
  signal_ends "$signal" "SIG$signal to the dialog"
  nothing_left "SIG$signal to the dialog"
done

start_saver
kill -STOP "$XVFB_PID"
signal_ends TERM "SIGTERM to the saver, X server stopped"
kill -CONT "$XVFB_PID"
nothing_left "SIGTERM to the saver, X server stopped"
start_edited_dialog
kill -STOP "$XVFB_PID"
signal_ends TERM "SIGTERM to the dialog, X server stopped"
kill -CONT "$XVFB_PID"
nothing_left "SIGTERM to the dialog, X server stopped"

trap '' HUP
start_saver
report_signal HUP
kill -HUP "$KELVO_PID"
wait_frames 2
still_running || fail "SIGHUP ended a saver started with it ignored"
signal_ends TERM "SIGTERM after an ignored SIGHUP"

echo "signals: all cases passed"
