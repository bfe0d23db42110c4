# Sourced by the scripts' shared helpers before anything else, so that a script never ends
# silently, even under load: a command that fails under set -e ends it with "FAIL: line N:
# COMMAND" and the functions it was in, a signal with its name and what ran, any other non-zero
# end with its status. Only the first report of a script and its subshells is printed, so that a
# subshell's failure, which ends its parent too, is told once.
set -Eeuo pipefail

REPORT_DIR=$(mktemp -d)
EXIT_STEPS=()

# at_exit COMMAND: runs when the script ends, before the commands registered earlier.
at_exit() { EXIT_STEPS=("$1" "${EXIT_STEPS[@]}"); }

# report MESSAGE: "FAIL: MESSAGE" on stderr, unless the script or a subshell of it reported.
report() {
  [[ -e "$REPORT_DIR/reported" ]] && return 0
  : >"$REPORT_DIR/reported"
  echo "FAIL: $*" >&2
}

fail() {
  report "$*"
  exit 1
}

# origin FRAME: " (FILE, in FUNCTION, called from FILE line N...)" for a command run in frame
# FRAME of the caller's stack (1: the caller's own caller).
origin() {
  local frame=$(($1 + 1)) text
  text=" (${BASH_SOURCE[frame]##*/}"
  for ((; frame < ${#FUNCNAME[@]} - 1; ++frame)); do
    text+=", in ${FUNCNAME[frame]}, called from ${BASH_SOURCE[frame + 1]##*/} line ${BASH_LINENO[frame]}"
  done
  echo "$text)"
}

# Only where errexit is on does the failure end the script: in a command substitution it is off.
on_error() {
  [[ $- == *e* ]] && report "line ${BASH_LINENO[0]}: $BASH_COMMAND$(origin 1)"
  return 0
}
trap on_error ERR

# A signal ends the script as it would without the trap, after the report and the exit steps
# (run here: bash may skip the EXIT trap when a trap raises its own signal).
killed_by() {
  report "killed by SIG$1 during: $BASH_COMMAND$(origin 1)"
  trap - EXIT "$1"
  run_exit_steps
  kill -s "$1" $$
}
# report_signal SIGNAL...: a script ended by one of them says so.
report_signal() {
  local signal
  for signal; do trap "killed_by $signal" "$signal"; done
}
report_signal HUP INT QUIT TERM

run_exit_steps() {
  local step
  trap - ERR  # every step runs, whatever fails
  set +e
  for step in "${EXIT_STEPS[@]}"; do "$step"; done
  rm -rf "$REPORT_DIR"
}

finish() {
  local status=$?
  ((status == 0)) || report "exit status $status after: $BASH_COMMAND$(origin 1)"
  run_exit_steps
}
trap finish EXIT
