#!/usr/bin/env bash
# Start-up benchmark: the calculator against the plain-Qt baseline window, both on a
# private Xvfb display, launches interleaved. Prints every launch, the medians of the
# time until the window is shown and of the peak memory, and the ratios.
# Usage: run_startup_bench.sh [BUILD_DIR] [runner options, e.g. --runs 30]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=$root/build
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  build_dir=$1
  shift
fi

runner=$build_dir/bench/startup/kestrava_startup_runner
baseline=$build_dir/bench/startup/kestrava_startup_baseline
program=$build_dir/startup/kestrava
for file in "$runner" "$baseline" "$program"; do
  if [ ! -x "$file" ]; then
    echo "missing $file: build $build_dir first" >&2
    exit 1
  fi
done
command -v Xvfb >/dev/null || { echo "Xvfb is missing (tools/setup.sh installs it)" >&2; exit 1; }

# Xvfb picks a free display itself and writes its number to the pipe.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
read -r -t 10 -u "$display_fd" display_number
export DISPLAY=":$display_number"
export QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

"$runner" --runs 30 "$@" "$baseline" "$program"
