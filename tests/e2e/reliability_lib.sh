# Shared by the reliability scripts: the saver and the dialog brought up and ready, the time an
# ending takes, and the program's own lines on stderr.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_session.sh"
# A sanitizer build would list the suppressions it used after the program's own lines.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
INI="$XDG_CONFIG_HOME/kelvo/CONTROL.INI"

now_ms() { date +%s%3N; }

# start_saver ARG...: the saver, its window up and drawing.
start_saver() {
  start_kelvo "$@"
  wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
  wait_readout
}

# start_dialog: the settings dialog, up and focused.
start_dialog() {
  start_kelvo /c
  local dialog
  dialog=$(wait_window "Kelvo Setting") || fail "no settings dialog: $(cat "$WORK/stderr")"
  xdotool windowfocus --sync "$dialog"
}

# start_edited_dialog: the settings dialog with a digit typed into its first box, not stored.
start_edited_dialog() {
  start_dialog
  xdotool key Tab Tab
  snapshot dialog
  xdotool type 9
  wait_until "the typed digit did not show" screen_differs dialog
}

# ends_with SINCE_MS CODE WHAT: the program ends with CODE; the milliseconds since SINCE_MS in
# ENDED_AFTER_MS, a figure to report (a busy machine makes it long, so it is not checked).
ends_with() {
  wait_exit
  ENDED_AFTER_MS=$(($(now_ms) - $1))
  [[ "$EXIT_CODE" == "$2" ]] || fail "$3: exit code $EXIT_CODE, expected $2"
}

# said EXPECTED WHAT: the program's stderr is exactly EXPECTED (one line, or nothing).
said() {
  local got
  got=$(cat "$WORK/stderr")
  [[ "$got" == "$1" ]] || fail "$2: stderr was '$got', expected '$1'"
}
