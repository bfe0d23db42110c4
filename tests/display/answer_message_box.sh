#!/bin/sh
# answer_message_box.sh TITLE KEY: waits until the window titled TITLE is viewable, gives it the
# keyboard and presses KEY, then waits for the box to go. Exit 0 when it went; 1 when no box
# came; 2 when the box ignored its key (it is shut then, so that the test does not wait on it).
# Each wait is for a state and gives up only after half a minute.
title=$1
key=$2
id=""
for _ in $(seq 300); do
  info=$(xwininfo -name "$title" 2>/dev/null)
  case $info in
    *IsViewable*)
      id=$(printf '%s\n' "$info" | awk '/Window id:/ { print $4 }')
      break ;;
  esac
  sleep 0.1
done
[ -n "$id" ] || exit 1
xdotool windowfocus --sync "$id" key "$key" || exit 2
for _ in $(seq 300); do
  xwininfo -id "$id" >/dev/null 2>&1 || exit 0
  sleep 0.1
done
xdotool windowkill "$id"
exit 2
