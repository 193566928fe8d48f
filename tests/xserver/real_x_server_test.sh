#!/usr/bin/env bash
# Starts Xvfb and the real calculator, types values into the table with real key and
# mouse events, presses Calculate, copies the result with one press of Control+C, reads
# the clipboard as another program does, clears the result, copies again, and quits
# with File > Exit. The program must exit 0 and print nothing on standard error.
set -euo pipefail
program=$1
title="Kestrava calculator . 2.1"

source "${BASH_SOURCE[0]%/*}/../support/x_session.sh"
require_tools Xvfb xdotool xclip
start_private_session
start_xvfb "$work/xvfb.log"
unset QT_QPA_PLATFORM

"$program" 2>"$work/stderr.txt" &
app=$!
pids+=($app)

window=$(find_window "$title")
[ -n "$window" ] || { echo "window not found"; exit 1; }
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
# The content area is 443 pixels high below the menu bar.
menu_height=$((HEIGHT - 443))

# X delivers the program its keys and clicks in the order they were made, so each step
# waits only for what it needs to see: the pointer where it was moved, the text in the
# cell editor, a menu opened or closed, the clipboard taken over.
click() {  # x y in the content area
  xdotool mousemove --sync --window "$window" "$1" $(($2 + menu_height)) click 1
}
clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }
# Text selected in the program's cell editor is the X primary selection.
primary_is() { [ "$(xclip -o -selection primary 2>/dev/null || true)" = "$1" ]; }
# Polls `condition` (a command) every 0.05 s for up to 10 s; fails with `what`.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 1 200); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  echo "waited 10 s in vain: $what"
  return 1
}
# The program's windows that are mapped: its own, and a menu while one is open.
mapped_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }
menu_open() { [ "$(mapped_windows)" -gt 1 ]; }
menu_closed() { [ "$(mapped_windows)" -eq 1 ]; }
# A text that no copy of the program gives; another client owns the clipboard with it
# until the program takes the clipboard over.
sentinel="clipboard not yet taken by the program"
# Presses Control+C once and waits until the program has taken the clipboard over from
# the sentinel's owner; the text it put there must then be the expected one. One press
# only: a copy that works only on a later press must fail.
copy_and_expect() {
  local expected=$1 copied=
  printf '%s' "$sentinel" | xclip -selection clipboard -i
  for _ in $(seq 1 50); do
    [ "$(clipboard)" = "$sentinel" ] && break
    sleep 0.1
  done
  [ "$(clipboard)" = "$sentinel" ] || { echo "could not put the sentinel on the clipboard"; return 1; }
  xdotool key --window "$window" ctrl+c
  for _ in $(seq 1 50); do
    copied=$(clipboard; echo x)
    copied=${copied%x}
    [ "$copied" != "$sentinel" ] && break
    sleep 0.1
  done
  if [ "$copied" = "$expected" ]; then return 0; fi
  echo "after one Control+C the clipboard holds:"
  printf '%s' "$copied" | od -c | head -20
  return 1
}
type_cell() {  # row text: replaces the value cell's text and leaves the editor with Return
  local text=$2
  click 170 $((240 + 24 * $1 + 12))
  xdotool key --window "$window" ctrl+a
  xdotool type --window "$window" --delay 30 "$text"
  # Selecting what was typed shows the editor's whole text on the primary selection.
  xdotool key --window "$window" shift+Home
  wait_for "the cell editor holding \"$text\"" primary_is "$text"
  xdotool key --window "$window" Return
}

# Height 0,4064 mm typed with a comma (repaired on leaving the cell), breadth 22 mil.
type_cell 0 "0,4064"
type_cell 1 "22"
click 118 386  # Calculate
expected=$'0.4064\r\n22  (0.5588 mm)\r\n2  (0.0508 mm)\r\n18.5  (0.4699 mm)\r\nr = 0.0508 mm  diag = 0.6509 mm   play = 8.40\u00b0\r\n\r\n'
copy_and_expect "$expected"

# Edit > Clear result window, then copy again: the clipboard holds the empty text.
xdotool key --window "$window" alt+e
wait_for "the Edit menu opening" menu_open
xdotool key --window "$window" Return
wait_for "the Edit menu closing" menu_closed
copy_and_expect ""

# File > Exit.
xdotool key --window "$window" alt+f
wait_for "the File menu opening" menu_open
# The window may be gone before xdotool has finished with it.
xdotool key --window "$window" Return 2>/dev/null || true
for _ in $(seq 1 50); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$app" 2>/dev/null; then echo "File > Exit did not end the program within 10 s"; exit 1; fi
status=0
wait "$app" || status=$?
if [ "$status" -ne 0 ]; then echo "exit code $status"; exit 1; fi
if [ -s "$work/stderr.txt" ]; then
  echo "standard error was not empty:"; cat "$work/stderr.txt"
  exit 1
fi
echo "real X server run passed"
