#!/usr/bin/env bash
# The calculator window on a real X server (Xvfb) under three font configurations: the
# machine's own settings, full hinting, and no fonts at all. The test program runs the
# window on the X11 platform once for each; the first run saves what the window drew,
# and the other two must draw the same. Usage: font_settings_test.sh TEST-PROGRAM
# CONFIG-FOLDER [SHOT-FOLDER]
set -uo pipefail
program=$1
configs=$2
shots=${3:-$PWD/font_shots}

source "${BASH_SOURCE[0]%/*}/../support/x_session.sh"
require_tools Xvfb
start_private_session
# One server for the three runs, which must not reset between them: a server without
# clients resets when the last one leaves, and a program that connects in that moment
# finds no display.
start_xvfb "$work/xvfb.log" -noreset || exit 1
use_x11_platform
unset FONTCONFIG_FILE FONTCONFIG_PATH
rm -rf "$shots"

failures=0
run() {  # name, fontconfig file or nothing for the system's own
  local name=$1 config=$2
  local env_args=(KESTRAVA_SHOT_FOLDER="$shots/$name")
  [ -n "$config" ] && env_args+=(FONTCONFIG_FILE="$config")
  [ "$name" != system ] && env_args+=(KESTRAVA_REFERENCE_SHOT_FOLDER="$shots/system")
  echo "=== font settings: $name"
  if ! env "${env_args[@]}" "$program"; then
    echo "FAILED under the font settings: $name (drawings kept in $shots)"
    failures=$((failures + 1))
  fi
}

run system ""
run full_hinting "$configs/full_hinting.conf"
run no_fonts "$configs/no_fonts.conf"
exit $((failures > 0))
