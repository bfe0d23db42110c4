# Shared by the Wine tests: the end-to-end helpers, a Wine prefix of the test's own in its
# temporary folder, and kelvo.scr started under Wine.
#   wine_test.sh path/to/kelvo.scr [more arguments]
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/x_session.sh"

WINE=/usr/lib/wine/wine64
[[ -x "$WINE" ]] || fail "no $WINE (scripts/install-deps.sh --windows --test installs wine64)"
export WINEPREFIX="$WORK/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

stop_wine() { [[ -d "$WINEPREFIX" ]] && /usr/lib/wine/wineserver -k 2>/dev/null || true; }
at_exit stop_wine

# start_wine: a fresh prefix, made while the test's X server runs; waits until it is ready.
start_wine() {
  "$WINE" wineboot -i >"$WORK/wineboot.log" 2>&1 || fail "wineboot failed: $(tail -3 "$WORK/wineboot.log")"
  /usr/lib/wine/wineserver -w
}

# start_scr ARG...: kelvo.scr under Wine in the background; its pid in KELVO_PID.
start_scr() {
  "$WINE" "$KELVO" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  KELVO_PID=$!
}

# The settings file of the prefix's user.
ini_file() { echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Kelvo/CONTROL.INI"; }
