#!/usr/bin/env bash
# The real program as the first and only client of an X server. Such a server resets
# (here, with -terminate, ends) as soon as its last client leaves, so a start-up that
# checks the display and lets go of it before Qt connects finds no server left, and Qt
# aborts. The window must open.
set -uo pipefail
program=$1
title="Kestrava calculator . 2.1"

source "${BASH_SOURCE[0]%/*}/../support/x_session.sh"
require_tools Xvfb xdotool
start_private_session
use_x11_platform

# -audit 2 logs every client's connection, so the script can see the program connect
# without connecting itself, which would keep the server alive on its own.
log=$work/xvfb.log
start_xvfb "$log" -terminate -audit 2 || exit 1
"$program" 2>"$work/stderr.txt" &
app=$!
pids+=("$app")
# Until the program holds a connection of its own (its second), or it or the server
# has ended.
for _ in $(seq 1 400); do
  [ "$(grep -c ' connected from ' "$log")" -ge 2 ] && break
  kill -0 "$app" 2>/dev/null && kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.05
done
if ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "FAILED: the X server ended before the program connected for good"
  sed 's/^/  Xvfb: /' "$log"
  sed 's/^/  stderr: /' "$work/stderr.txt"
  exit 1
fi
window=$(find_window "$title")
if [ -z "$window" ]; then
  echo "FAILED: the window did not open"
  sed 's/^/  stderr: /' "$work/stderr.txt"
  exit 1
fi
echo "passed: the window opened"
