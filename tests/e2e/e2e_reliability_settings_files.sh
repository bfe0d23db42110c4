#!/usr/bin/env bash
# CONTROL.INI with absurd values, empty values, a 10 MB line, random bytes, NUL bytes, or no file
# at all but a folder or a pipe in its place. For each, the saver runs for a while, shows black
# and the readout's colours (and what ORing them gives), and ends with 0 on a key; the dialog
# opens showing the values as read (OK stores them), and Escape leaves the file byte for byte.
source "$(dirname "$0")/reliability_lib.sh"
start_xvfb 1024x768
FOLDER=$(dirname "$INI")
SECTION='[Screen Saver.Kelvo]'

# The readout draws grey dots, yellow discs with a light grey rim, and ORs discs over the rest.
READOUT_COLOURS=(505050 FFFF64 C8C8C8)
allowed_colours() {
  local subset i c
  for ((subset = 0; subset < 1 << ${#READOUT_COLOURS[@]}; ++subset)); do
    c=0
    for i in "${!READOUT_COLOURS[@]}"; do
      ((subset >> i & 1)) && c=$((c | 16#${READOUT_COLOURS[i]}))
    done
    printf '#%06X\n' "$c"
  done
}
ALLOWED=$(allowed_colours)

# The same bytes on every run: a seeded generator, not /dev/urandom.
random_bytes() { LC_ALL=C awk -v n="$1" 'BEGIN { srand(7); for (i = 0; i < n; i++) printf "%c", int(rand() * 256) }'; }

# write_case NAME: puts that case's CONTROL.INI in place.
write_case() {
  rm -rf "$INI"
  case $1 in
    absurd) printf '%s\nMoveSpeed=32767\nAngle=-32768\nRotateSpeed=99999\n' "$SECTION" >"$INI" ;;
    absurd-other-signs) printf '%s\nMoveSpeed=-32768\nAngle=90\nRotateSpeed=-99999\n' "$SECTION" >"$INI" ;;
    beyond-32-bits) printf '%s\nMoveSpeed=99999999999\nAngle=4294967336\nRotateSpeed=+65541\n' "$SECTION" >"$INI" ;;
    empty-values) printf '%s\nMoveSpeed=\nAngle=\nRotateSpeed=\n' "$SECTION" >"$INI" ;;
    blanks-and-text) printf '%s\nMoveSpeed =   -7x\nAngle=\t 12 34\nRotateSpeed=abc\n' "$SECTION" >"$INI" ;;
    ten-megabyte-line)
      { printf '%s\n' "$SECTION"; awk 'BEGIN { for (i = 0; i < 1048576; i++) printf "junk=[x];=" }'
        printf '\nMoveSpeed=7\nAngle=30\nRotateSpeed=12\n'; } >"$INI" ;;
    random-bytes) random_bytes 65536 >"$INI" ;;
    nul-bytes) printf '%s\nMoveSpeed=2\0009\nAngle=\000\000\nRotateSpeed=1\000\n\000\000' "$SECTION" >"$INI" ;;
    mark-and-crlf) printf '\xEF\xBB\xBF%s\r\nMoveSpeed=8\r\nAngle=20\r\nRotateSpeed=3' "$SECTION" >"$INI" ;;
    folder) mkdir "$INI" ;;
    pipe) mkfifo "$INI" ;;
  esac
}

# What the dialog shows for each case: the numbers read, or its defaults 5, 40 and 5.
declare -A SHOWN=(
  [absurd]="32767|-32768|-31073"
  [absurd-other-signs]="-32768|90|31073"
  [beyond-32-bits]="-6145|40|5"
  [empty-values]="0|0|0"
  [blanks-and-text]="-7|12|0"
  [ten-megabyte-line]="7|30|12"
  [random-bytes]="5|40|5"
  [nul-bytes]="2|0|1"
  [mark-and-crlf]="8|20|3"
  [folder]=""
  [pipe]=""
)
CASES=(absurd absurd-other-signs beyond-32-bits empty-values blanks-and-text ten-megabyte-line
       random-bytes nul-bytes mark-and-crlf folder pipe)

# value_of KEY: the key's value, blanks around the equals sign and a CR at the end left out.
value_of() { sed -En "s/^$1[[:blank:]]*=[[:blank:]]*//p" "$INI" | tr -d '\r'; }

# same_as_before: the file is byte for byte as written, or still the folder or the pipe.
same_as_before() {
  if [[ -f "$WORK/before.ini" ]]; then cmp -s "$INI" "$WORK/before.ini"
  else [[ -d "$INI" || -p "$INI" ]]; fi
}

# yellow_shown: some of the readout's discs are on the screen. Absurd values can flatten the
# readout into a line of overlapping discs, or show it only every other frame, so the counts that
# a normal readout gives are not asked for.
yellow_shown() {
  screenshot "$WORK/readout.png"
  (($(colour_count "$WORK/readout.png" "$SCREEN" FFFF64) > 0))
}

saver_holds() {  # NAME
  start_kelvo
  wait_window "$SAVER_WINDOW" >/dev/null || fail "$1: no saver window: $(cat "$WORK/stderr")"
  wait_until "$1: no disc of the readout on the screen" yellow_shown
  wait_frames 10
  still_running || fail "$1: the saver ended by itself: $(cat "$WORK/stderr")"
  screenshot "$WORK/saver.png"
  local colour
  SEEN=$(colours "$WORK/saver.png" 1024x768+0+0)
  for colour in $SEEN; do
    grep -qx "$colour" <<<"$ALLOWED" || fail "$1: the saver showed $colour"
  done
  xdotool key a
  wait_exit
  [[ "$EXIT_CODE" == 0 ]] || fail "$1: the saver ended with $EXIT_CODE after a key"
  said "" "$1, saver"
}

dialog_run() {  # KEY: opens the dialog, presses KEY, expects exit code 1
  start_dialog
  xdotool key "$1"
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "dialog, $1: exit code $EXIT_CODE"
}

mkdir -p "$FOLDER"
for name in "${CASES[@]}"; do
  write_case "$name"
  rm -f "$WORK/before.ini"
  [[ -f "$INI" ]] && cp "$INI" "$WORK/before.ini"
  saver_holds "$name"
  same_as_before || fail "$name: the saver changed CONTROL.INI"
  dialog_run Escape
  said "" "$name, Escape"
  same_as_before || fail "$name: Escape changed CONTROL.INI"
  if [[ -n "${SHOWN[$name]}" ]]; then
    dialog_run Return
    shown="$(value_of MoveSpeed)|$(value_of Angle)|$(value_of RotateSpeed)"
    [[ "$shown" == "${SHOWN[$name]}" ]] || fail "$name: the dialog showed $shown, expected ${SHOWN[$name]}"
  fi
  echo "$name: the saver showed $(tr '\n' ' ' <<<"$SEEN")and ended with 0;" \
    "${SHOWN[$name]:+the dialog showed ${SHOWN[$name]}; }Escape kept the file"
done

echo "settings files: all ${#CASES[@]} cases passed"
