#!/bin/sh
# answer_message_box.sh TITLE KEY: waits for the window titled TITLE, points at it and presses KEY.
# A box still up five seconds later has ignored its key: it is shut, which fails the test at once
# instead of leaving it waiting. The script ends with the box, before its window id can be reused.
title=$1
key=$2
for _ in $(seq 50); do
  info=$(xwininfo -name "$title" 2>/dev/null) && break
  sleep 0.1
done
[ -n "$info" ] || exit 1
id=$(printf '%s\n' "$info" | awk '/Window id:/ { print $4 }')
x=$(printf '%s\n' "$info" | awk '/Absolute upper-left X/ { print $4 + 20 }')
y=$(printf '%s\n' "$info" | awk '/Absolute upper-left Y/ { print $4 + 20 }')
xdotool mousemove "$x" "$y" sleep 0.2 key "$key"
for _ in $(seq 50); do
  xwininfo -id "$id" >/dev/null 2>&1 || exit 0
  sleep 0.1
done
xdotool windowkill "$id"
