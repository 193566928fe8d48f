#!/usr/bin/env bash
# The real program on Xvfb loses its X connection while its event loop runs: once when
# the window is force-quit (xdotool windowkill closes the program's connection), once
# when the X server itself goes away. Qt's X11 plug-in then ends the process with
# exit(1); the program must end with status 1, not die by a signal while the exit
# handlers run.
set -uo pipefail
program=$1
title="Kestrava calculator . 2.1"

source "${BASH_SOURCE[0]%/*}/../support/x_session.sh"
require_tools Xvfb xdotool
start_private_session
use_x11_platform

failures=0
run_case() {  # how the connection is lost: windowkill or killserver
  local how=$1
  if ! start_xvfb "$work/xvfb-$how.log"; then
    failures=$((failures + 1))
    return
  fi

  "$program" 2>"$work/stderr-$how.txt" &
  local app=$!
  pids+=("$app")
  local window
  window=$(find_window "$title")
  if [ -z "$window" ]; then
    echo "FAILED $how: window not found"
    failures=$((failures + 1))
    return
  fi

  case $how in
    windowkill) xdotool windowkill "$window" ;;
    killserver) kill "$xvfb_pid" ;;
  esac
  for _ in $(seq 1 100); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
  done
  local status=0
  if kill -0 "$app" 2>/dev/null; then
    echo "FAILED $how: the program is still running"
    failures=$((failures + 1))
    return
  fi
  wait "$app" || status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAILED $how: exit status $status, expected 1"
    sed 's/^/  stderr: /' "$work/stderr-$how.txt"
    failures=$((failures + 1))
  else
    echo "passed $how: exit status 1"
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
}

run_case windowkill
run_case killserver
exit $((failures > 0))
