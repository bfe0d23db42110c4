#!/usr/bin/env bash
# `--help` and `--version` print on stdout and end with 0 without a display and without making a
# window in a running X server; every other command line, `-root` and `--root` among them, keeps
# the first two characters' rule and starts the saver.
source "$(dirname "$0")/../../scripts/lib/x_session.sh"

answers() {  # ARG EXPECTED-TEXT: the answer on stdout alone, exit code 0
  local code=0
  "$KELVO" "$1" >"$WORK/out" 2>"$WORK/err" || code=$?
  [[ "$code" == 0 ]] || fail "'$1' ended with $code"
  [[ ! -s "$WORK/err" ]] || fail "'$1' wrote to stderr: $(cat "$WORK/err")"
  grep -qF -- "$2" "$WORK/out" || fail "'$1' did not print '$2': $(cat "$WORK/out")"
}

# Every window made on the screen shows in xev's log as a CreateNotify on the root; a property set
# on the root before and after marks the span in which the answers ran.
probe() { xprop -root -f _KELVO_PROBE 8s -set _KELVO_PROBE "$1"; }
wait_probes() {  # COUNT: xev has seen that many probes
  probes_seen() { (($(grep -c '^PropertyNotify' "$WORK/xev.log") >= $1)); }
  wait_until "xev saw no probe $1" probes_seen "$1"
}

version=$(awk -F'[ ()]+' '/^project\(kelvo VERSION/ { print $4 }' "$(dirname "$0")/../../CMakeLists.txt")
[[ -n "$version" ]] || fail "no version in CMakeLists.txt"

cases=("--help|kelvo -root" "--help|CONTROL.INI" "--help|kelvo /c" "--version|kelvo $version")

(unset DISPLAY; for c in "${cases[@]}"; do answers "${c%%|*}" "${c#*|}"; done)

start_xvfb 1024x768
xev -root -event substructure -event property >"$WORK/xev.log" 2>&1 &
until probe 1 && grep -q '^PropertyNotify' "$WORK/xev.log"; do sleep 0.05; done
before=$(grep -c '^PropertyNotify' "$WORK/xev.log")
for c in "${cases[@]}"; do answers "${c%%|*}" "${c#*|}"; done
probe 2
wait_probes $((before + 1))
grep -q '^CreateNotify' "$WORK/xev.log" && fail "a window was made: $(grep -A2 '^CreateNotify' "$WORK/xev.log")"

for line in -root --root "--help x" --HELP -help --versions; do
  start_kelvo $line
  wait_window ScreenSaver.OWLSample >/dev/null || fail "'$line' showed no saver window"
  kill -TERM "$KELVO_PID"
  wait_exit
  [[ "$EXIT_CODE" == 143 ]] || fail "the saver of '$line' ended with $EXIT_CODE, not killed by SIGTERM"
done

echo "command line info: all cases passed"
