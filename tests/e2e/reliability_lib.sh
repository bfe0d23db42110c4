# Shared by the reliability scripts: the saver and the dialog brought up and ready, the time an
# ending takes, and the program's own lines on stderr.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
# A sanitizer build would list the suppressions it used after the program's own lines.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0"
INI="$XDG_CONFIG_HOME/kelvo/CONTROL.INI"

now_ms() { date +%s%3N; }

# start_saver ARG...: the saver, its window up and drawing.
start_saver() {
  start_kelvo "$@"
  wait_window "$SAVER_WINDOW" >/dev/null || fail "no saver window: $(cat "$WORK/stderr")"
  sleep 0.5
}

# start_dialog: the settings dialog, up and focused.
start_dialog() {
  start_kelvo /c
  local dialog
  dialog=$(wait_window "Kelvo Setting") || fail "no settings dialog: $(cat "$WORK/stderr")"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.3
}

# start_edited_dialog: the settings dialog with a digit typed into its first box, not stored.
start_edited_dialog() {
  start_dialog
  xdotool key Tab Tab
  xdotool type 9
  sleep 0.2
}

# ends_within_a_second SINCE_MS CODE WHAT: the program ends with CODE within a second of
# SINCE_MS; the milliseconds it took in ENDED_AFTER_MS.
ends_within_a_second() {
  wait_exit 1
  ENDED_AFTER_MS=$(($(now_ms) - $1))
  [[ "$EXIT_CODE" == "$2" ]] || fail "$3: exit code $EXIT_CODE, expected $2"
  ((ENDED_AFTER_MS <= 1000)) || fail "$3: ended after $ENDED_AFTER_MS ms"
}

# said EXPECTED WHAT: the program's stderr is exactly EXPECTED (one line, or nothing).
said() {
  local got
  got=$(cat "$WORK/stderr")
  [[ "$got" == "$1" ]] || fail "$2: stderr was '$got', expected '$1'"
}
