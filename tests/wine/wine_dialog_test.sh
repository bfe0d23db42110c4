#!/usr/bin/env bash
# kelvo.scr /c:1234 under Wine: the dialog "Kelvo Setting" opens; Escape stores nothing; Tab and
# typing, then Enter in a box or Space on OK, store the same bytes of CONTROL.INI as the Linux
# build stores for the same keys; every run ends with exit code 1. A UTF-16 CONTROL.INI stays
# UTF-16 and keeps its other lines, on both builds alike. A save that fails (CONTROL.INI is a
# folder) is told once, in a message box. Settings in a folder of a non-Latin name are read and
# stored.
source "$(dirname "$0")/wine_lib.sh"
LINUX_KELVO="${3:?usage: $0 kelvo.scr preview_host.exe LINUX_BUILD}/shell/kelvo"
[[ -x "$LINUX_KELVO" ]] || fail "no Linux build at $LINUX_KELVO to compare with (scripts/test.sh builds it first)"
start_xvfb 1024x768
start_wine

# keys PROGRAM... -- KEYS...: opens the dialog with the program, presses the keys, waits for exit 1.
keys() {
  local program=()
  while [[ "$1" != -- ]]; do program+=("$1"); shift; done
  shift
  "${program[@]}" >"$WORK/stdout" 2>"$WORK/stderr" &
  KELVO_PID=$!
  local dialog
  dialog=$(wait_window "Kelvo Setting" 60) || fail "${program[*]}: no dialog"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  # The first tab stop, OK, has the focus once the dialog is drawn: its face is on the screen.
  for _ in $(seq 200); do
    screenshot "$WORK/dialog.png"
    (( $(colour_count "$WORK/dialog.png" 1024x768+0+0 C0C0C0) > 1000 )) && break
    sleep 0.05
  done
  for key in "$@"; do
    case "$key" in
      type:*) xdotool type --delay 30 -- "${key#type:}" ;;
      *) xdotool key "$key" ;;
    esac
  done
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "${program[*]}: exit code $EXIT_CODE after ${*}"
}

keys "$WINE" "$KELVO" /c:1234 -- Tab Tab type:3 Escape
[[ ! -e "$(ini_file)" ]] || fail "Escape stored $(cat "$(ini_file)")"

# Enter in the second box; then from the first box to the second one and back to OK (Cancel and
# the first box lie between) for Space.
linux_ini="$WORK/linux/kelvo/CONTROL.INI"
for store in "Tab Tab type:7x Tab Tab type:12 Return" \
             "Tab Tab type:-3 Tab type:9 shift+Tab shift+Tab shift+Tab space"; do
  read -ra store_keys <<<"$store"
  keys "$WINE" "$KELVO" /c:1234 -- "${store_keys[@]}"
  [[ -f "$(ini_file)" ]] || fail "$store stored nothing"
  keys env XDG_CONFIG_HOME="$WORK/linux" "$LINUX_KELVO" /c -- "${store_keys[@]}"
  cmp "$(ini_file)" "$linux_ini" ||
    fail "$store: the builds stored different bytes: Windows $(od -c "$(ini_file)" | sed -n 1,3p), Linux $(od -c "$linux_ini" | sed -n 1,3p)"
  echo "$store: both builds stored $(tr '\r\n' '~|' <"$linux_ini")"
  rm "$(ini_file)" "$linux_ini"
done

# A CONTROL.INI saved as UTF-16 ("Unicode"), with another section and comments: OK keeps it UTF-16
# and every other line as it was, on both builds alike.
utf16() { { printf '\xFF\xFE'; printf "$1" | iconv -f UTF-8 -t UTF-16LE; } }
utf16 '; Ж\r\n[Other]\r\nname=Жук\r\n[Screen Saver.Kelvo]\r\nAngle=10\r\n; конец\r\n' >"$WORK/before.ini"
utf16 '; Ж\r\n[Other]\r\nname=Жук\r\n[Screen Saver.Kelvo]\r\nAngle=10\r\nMoveSpeed=5\r\nRotateSpeed=5\r\n; конец\r\n' >"$WORK/after.ini"
mkdir -p "$(dirname "$linux_ini")"
cp "$WORK/before.ini" "$(ini_file)"
cp "$WORK/before.ini" "$linux_ini"
keys "$WINE" "$KELVO" /c:1234 -- Return
keys env XDG_CONFIG_HOME="$WORK/linux" "$LINUX_KELVO" /c -- Return
for build in Windows:"$(ini_file)" Linux:"$linux_ini"; do
  cmp "${build#*:}" "$WORK/after.ini" || fail "${build%%:*} made of a UTF-16 file: $(od -c "${build#*:}" | sed -n 1,6p)"
done
echo "a UTF-16 file stays UTF-16 on both builds"
rm "$(ini_file)"

mkdir "$(ini_file)"
"$WINE" "$KELVO" /c >"$WORK/stdout" 2>"$WORK/stderr" &
KELVO_PID=$!
dialog=$(wait_window "Kelvo Setting" 60) || fail "no dialog for the failed save"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
xdotool key space  # OK has the focus
box_gone() { ! grep -qx "$1" <<<"$(xdotool search --onlyvisible --name "^$SAVER_WINDOW\$" 2>/dev/null || true)"; }
boxes=0
while box=$(wait_window "$SAVER_WINDOW"); do  # the application's name titles its boxes
  boxes=$((boxes + 1))
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_until "message box $box still shows after Return" box_gone "$box"
done
wait_exit
[[ "$EXIT_CODE" == 1 ]] || fail "the failed save ended with $EXIT_CODE"
((boxes == 1)) || fail "$boxes message boxes for one failed save"
[[ -d "$(ini_file)" ]] || fail "the failed save replaced the folder"
rmdir "$(ini_file)"

# The roaming application data in a folder of a non-Latin name: the settings are read and stored.
LC_ALL=C.UTF-8 "$WINE" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' \
  /v AppData /t REG_EXPAND_SZ /d 'C:\Ж\Roaming' /f >/dev/null 2>&1 || fail "cannot move the application data"
/usr/lib/wine/wineserver -w
unicode_ini="$WINEPREFIX/drive_c/Ж/Roaming/Kelvo/CONTROL.INI"
mkdir -p "$(dirname "$unicode_ini")"
printf '[Screen Saver.Kelvo]\r\nMoveSpeed=9\r\n' >"$unicode_ini"
keys "$WINE" "$KELVO" /c:1234 -- Tab Tab Tab type:33 Return
[[ "$(tr '\r\n' '~|' <"$unicode_ini")" == "[Screen Saver.Kelvo]~|MoveSpeed=9~|Angle=33~|RotateSpeed=5~|" ]] ||
  fail "under C:\\Ж the dialog stored $(tr '\r\n' '~|' <"$unicode_ini")"
echo "wine dialog: all cases passed"
