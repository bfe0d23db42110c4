#!/usr/bin/env bash
# Settings among hostile files, each attack made for real and the program run as an ordinary user
# (a victim and an attacker, two uids through setpriv): a planted file at the old temporary name,
# another user's configuration folder with links into the victim's home, a dangling lock link, a
# read-only file and folder, a file-size limit, a lock held by another program (given up after
# 2 s, and a SIGTERM during the wait, and one during the box), a path of 5000 characters. A failed
# save shows one box, whose picture is checked, and one line on stderr; the dialog then ends with
# 1, and no process of it is left.
source "$(dirname "$0")/reliability_lib.sh"
((EUID == 0)) || fail "run as root: the victim and the attacker are two users made with setpriv"
for tool in setpriv prlimit flock; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --test installs it"
done
start_xvfb 1024x768
chmod 0755 "$WORK"
VICTIM=64001
ATTACKER=64002
VICTIM_HOME="$WORK/victim"
mkdir -m 0700 "$VICTIM_HOME"
chown "$VICTIM:$VICTIM" "$VICTIM_HOME"
BOX_TITLE=ScreenSaver.OWLSample  # the application's name

# run_as UID COMMAND...: the command as that user, in no group of root's.
run_as() {
  local uid=$1
  shift
  setpriv --reuid="$uid" --regid="$uid" --clear-groups -- "$@"
}

# start_victim CONFIG ARG...: the program as the victim, with XDG_CONFIG_HOME=CONFIG; a
# command in PREFIX (as "prlimit --fsize=1024 --") goes in front of it.
start_victim() {
  local config=$1
  shift
  # Not through run_as: a function in the background would be a shell of its own, not the program.
  setpriv --reuid="$VICTIM" --regid="$VICTIM" --clear-groups -- env --default-signal=INT HOME="$VICTIM_HOME" \
    XDG_CONFIG_HOME="$config" ${PREFIX:-} "$KELVO" "$@" >"$WORK/stdout" 2>"$WORK/stderr" &
  KELVO_PID=$!
}

# victim_presses_ok CONFIG: the victim opens the dialog and presses Enter (OK).
victim_presses_ok() {
  start_victim "$1" /c
  local dialog
  dialog=$(wait_window "Kelvo Setting") || fail "no settings dialog: $(cat "$WORK/stderr")"
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
}

# wait_box: the id of the program's message box once it shows its text. The box's title is in
# a text encoding that xdotool does not read; xwininfo does.
wait_box() {
  local id="" deadline=$((SECONDS + PATIENCE))
  while ((SECONDS < deadline)); do
    id=$(xwininfo -root -tree | awk -v t="\"$BOX_TITLE\":" '$2 == t && !id { id = $1 } END { print id }')
    if [[ -n "$id" ]]; then
      screenshot "$WORK/box.png"
      read -r x y w h < <(geometry "$id")
      (($(colours "$WORK/box.png" "${w}x${h}+${x}+${y}" | wc -l) > 2)) && { echo "$id"; return 0; }
    fi
    still_running || return 1
    sleep 0.05
  done
  return 1
}

# failed_save CONFIG FILE REASON [STDERR_BEFORE]: OK gives one box saying why FILE was not
# saved and one line on stderr; Enter on the box ends the dialog with 1.
failed_save() {
  local box
  box=$(wait_box) || fail "$3: no message box: $(cat "$WORK/stderr")"
  cp "$WORK/box.png" "$WORK/last-box.png"
  [[ -n "${KELVO_PICTURES:-}" ]] && cp "$WORK/box.png" "$KELVO_PICTURES/box-$(tr ' /' '__' <<<"$3").png"
  xdotool windowfocus --sync "$box" 2>/dev/null || true
  xdotool key Return
  wait_exit
  [[ "$EXIT_CODE" == 1 ]] || fail "$3: exit code $EXIT_CODE"
  said "${4:+$4
}kelvo: cannot write $2: $3" "$3"
}

# files_of DIR: each file below DIR but the lock, with its mode and bytes, to compare before and
# after.
files_of() {
  find "$1" ! -name .CONTROL.INI.lock -printf '%P %m %l\n' | sort
  find "$1" -type f ! -name .CONTROL.INI.lock -exec md5sum {} + | sort
}

# 1. The user's own link to a file elsewhere, with a planted file and a planted link at the
# name the old writer took for its temporary file.
CONFIG="$VICTIM_HOME/.config"
mkdir -p "$CONFIG/kelvo" "$VICTIM_HOME/dotfiles"
printf '[Screen Saver.Kelvo]\nMoveSpeed=2\n' >"$VICTIM_HOME/dotfiles/kelvo.ini"
ln -s "$VICTIM_HOME/dotfiles/kelvo.ini" "$CONFIG/kelvo/CONTROL.INI"
echo unrelated >"$VICTIM_HOME/dotfiles/.kelvo.ini.tmp"
chown -R "$VICTIM:$VICTIM" "$VICTIM_HOME"
victim_presses_ok "$CONFIG"
wait_exit
[[ "$EXIT_CODE" == 1 ]] || fail "own link: exit code $EXIT_CODE: $(cat "$WORK/stderr")"
said "" "own link"
[[ -L "$CONFIG/kelvo/CONTROL.INI" ]] || fail "own link: the link was replaced"
grep -qx 'MoveSpeed=2' "$VICTIM_HOME/dotfiles/kelvo.ini" && grep -qx 'Angle=40' "$VICTIM_HOME/dotfiles/kelvo.ini" ||
  fail "own link: the file behind it was not saved"
[[ "$(cat "$VICTIM_HOME/dotfiles/.kelvo.ini.tmp")" == unrelated ]] || fail "own link: the planted file changed"
echo "own link: saved through it; the file at the old temporary name kept"

# 2. The attacker's folder in a shared one, its CONTROL.INI linked to the victim's private notes
# and its lock linked to a file that would be made in the victim's home.
SHARED="$WORK/shared"
mkdir -m 1777 "$SHARED"
echo "private notes" >"$VICTIM_HOME/notes.txt"
chmod 0600 "$VICTIM_HOME/notes.txt"
chown "$VICTIM:$VICTIM" "$VICTIM_HOME/notes.txt"
run_as "$ATTACKER" sh -c "mkdir -m 0777 '$SHARED/kelvo' && chmod 0777 '$SHARED/kelvo' &&
  ln -s '$VICTIM_HOME/notes.txt' '$SHARED/kelvo/CONTROL.INI' &&
  ln -s '$VICTIM_HOME/planted' '$SHARED/kelvo/.CONTROL.INI.lock'"
REFUSAL="$SHARED/kelvo belongs to another user"
start_victim "$SHARED"
wait_window "$SAVER_WINDOW" >/dev/null || fail "attacker's folder: no saver window: $(cat "$WORK/stderr")"
wait_readout
xdotool key a
wait_exit
[[ "$EXIT_CODE" == 0 ]] || fail "attacker's folder: the saver ended with $EXIT_CODE"
said "kelvo: ignoring $SHARED/kelvo/CONTROL.INI: $REFUSAL" "attacker's folder, saver"
victim_presses_ok "$SHARED"
failed_save "$SHARED" "$SHARED/kelvo/CONTROL.INI" "$REFUSAL" "kelvo: ignoring $SHARED/kelvo/CONTROL.INI: $REFUSAL"
[[ "$(cat "$VICTIM_HOME/notes.txt")" == "private notes" ]] || fail "attacker's folder: the notes changed"
[[ ! -e "$VICTIM_HOME/planted" ]] || fail "attacker's folder: the lock link made a file in the home"
echo "attacker's folder: refused with one line; notes kept, nothing made through the lock link"

# 3. A dangling link at the lock's name in the victim's own folder.
rm -f "$CONFIG/kelvo/CONTROL.INI" "$CONFIG/kelvo/.CONTROL.INI.lock"
ln -s "$VICTIM_HOME/made-through-the-lock" "$CONFIG/kelvo/.CONTROL.INI.lock"
chown -h "$VICTIM:$VICTIM" "$CONFIG/kelvo/.CONTROL.INI.lock"
victim_presses_ok "$CONFIG"
failed_save "$CONFIG" "$CONFIG/kelvo/CONTROL.INI" "Too many levels of symbolic links"
[[ ! -e "$VICTIM_HOME/made-through-the-lock" ]] || fail "lock link: its target was made"
rm "$CONFIG/kelvo/.CONTROL.INI.lock"
echo "lock link: not followed, its target not made"

# 4. A read-only file in a writable folder, and a read-only folder.
INI_V="$CONFIG/kelvo/CONTROL.INI"
for mode in 0444 0400; do
  printf '[Screen Saver.Kelvo]\nMoveSpeed=2\n' >"$INI_V"
  chown "$VICTIM:$VICTIM" "$INI_V"
  chmod "$mode" "$INI_V"
  before=$(files_of "$CONFIG")
  victim_presses_ok "$CONFIG"
  failed_save "$CONFIG" "$INI_V" "Permission denied"
  [[ "$(files_of "$CONFIG")" == "$before" ]] || fail "read-only file $mode: the folder changed"
  echo "read-only file $mode: kept as it was"
done
chmod 0644 "$INI_V"
chmod 0555 "$CONFIG/kelvo"
before=$(files_of "$CONFIG")
victim_presses_ok "$CONFIG"
failed_save "$CONFIG" "$INI_V" "Permission denied"
[[ "$(files_of "$CONFIG")" == "$before" ]] || fail "read-only folder: it changed"
chmod 0700 "$CONFIG/kelvo"
echo "read-only folder: one line, one box"
VIEWED_BOX="$WORK/viewed-box.png"
cp "$WORK/last-box.png" "$VIEWED_BOX"

# 5. A file-size limit below the new file's size.
{ printf '[Screen Saver.Kelvo]\nMoveSpeed=2\n'; for i in $(seq 100); do echo "; comment line $i, long enough to pass the limit"; done; } >"$INI_V"
chown "$VICTIM:$VICTIM" "$INI_V"
before=$(files_of "$CONFIG")
PREFIX="prlimit --fsize=1024 --" victim_presses_ok "$CONFIG"
failed_save "$CONFIG" "$INI_V" "File too large"
[[ "$(files_of "$CONFIG")" == "$before" ]] || fail "file-size limit: the folder changed (a temporary file left?)"
echo "file-size limit: the save failed, no temporary file left"

# 6. A lock held by another program: the save gives up after 2 s; a SIGTERM during the wait ends
# the dialog at once, which dies of it (143 to the shell) and stores nothing.
# This script holds it, on a descriptor of its own, until the end.
LOCK="$CONFIG/kelvo/.CONTROL.INI.lock"
run_as "$VICTIM" touch "$LOCK"
exec {held}>>"$LOCK"
flock -x "$held"
before=$(files_of "$CONFIG")
victim_presses_ok "$CONFIG"
pressed_ms=$(now_ms)
box=$(wait_box) || fail "held lock: no message box"
gave_up_ms=$(($(now_ms) - pressed_ms))
failed_save "$CONFIG" "$INI_V" "another program keeps it locked"
[[ "$(files_of "$CONFIG")" == "$before" ]] || fail "held lock: the folder changed"
echo "held lock: the box showed ${gave_up_ms} ms after OK"

# waits_for_a_signal PID: the process sleeps where the save waits for the lock, between tries.
waits_for_a_signal() { [[ "$(cat "/proc/$1/wchan" 2>/dev/null)" == do_sigtimedwait* ]]; }
victim_presses_ok "$CONFIG"
wait_until "held lock, SIGTERM: the dialog never waited for the lock" waits_for_a_signal "$KELVO_PID"
kill -TERM "$KELVO_PID"
ends_with "$(now_ms)" 143 "held lock, SIGTERM"
said "" "held lock, SIGTERM"
[[ "$(files_of "$CONFIG")" == "$before" ]] || fail "held lock, SIGTERM: something was stored"
exec {held}>&-
echo "held lock, SIGTERM: killed by it after ${ENDED_AFTER_MS} ms, nothing stored"

# 7. SIGTERM while the box says why the save failed: the program dies of it (143 to the shell),
# and the box's own process ends.
# gone PID: no such process, or only its entry left for a parent to collect.
gone() { [[ ! -e "/proc/$1" ]] || grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; }
printf '[Screen Saver.Kelvo]\nMoveSpeed=2\n' >"$INI_V"
chown "$VICTIM:$VICTIM" "$INI_V"
chmod 0444 "$INI_V"
victim_presses_ok "$CONFIG"
wait_box >/dev/null || fail "SIGTERM under the box: no message box"
box_processes=$(pgrep -P "$KELVO_PID" || true)
kill -TERM "$KELVO_PID"
ends_with "$(now_ms)" 143 "SIGTERM under the box"
for pid in $box_processes; do
  wait_until "SIGTERM under the box: the box's process $pid outlived the program" gone "$pid"
done
[[ -z "$(xwininfo -root -tree | awk -v t="\"$BOX_TITLE\":" '$2 == t')" ]] || fail "SIGTERM under the box: the box stays"
echo "SIGTERM under the box: killed by it after ${ENDED_AFTER_MS} ms, with the box's ${box_processes:+own process }too"

# 8. A settings path of 5000 characters: the box stays within the screen, its text wrapped, and
# stderr holds the one line.
STEP=a-folder-of-a-rather-long-name-to-make-the-path-long
LONG="$VICTIM_HOME"
while ((${#LONG} < 5000)); do LONG+="/$STEP"; done
run_as "$VICTIM" mkdir -p "$LONG/kelvo"
# Past the system's longest path, the file is made from the folder beside it.
(
  cd "$VICTIM_HOME"
  while [[ -d "$STEP" ]]; do cd "$STEP"; done
  printf '[Screen Saver.Kelvo]\nMoveSpeed=2\n' >kelvo/CONTROL.INI
  chown "$VICTIM:$VICTIM" kelvo/CONTROL.INI
  chmod 0444 kelvo/CONTROL.INI
)
victim_presses_ok "$LONG"
box=$(wait_box) || fail "long path: no message box: $(cat "$WORK/stderr")"
read -r _ _ box_width box_height < <(geometry "$box")
((box_width <= 1024)) || fail "long path: the box is $box_width pixels wide"
failed_save "$LONG" "$LONG/kelvo/CONTROL.INI" "Permission denied"
echo "long path: one line on stderr, a box of $box_width x $box_height"

echo "settings attacks: all cases passed"
