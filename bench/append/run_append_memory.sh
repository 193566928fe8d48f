#!/usr/bin/env bash
# Peak memory after 10,000 presses through the real handler, against the same pieces
# appended directly to a QPlainTextEdit: each variant runs in a process of its own and
# its maximum resident set size is read when it exits.
# Usage: run_append_memory.sh [BUILD_DIR]   (default: build/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
bench=${1:-$root/build}/bench/append/kestrava_append_bench
export QT_QPA_PLATFORM=offscreen

peak_kib() {
  local out
  out=$(mktemp)
  /usr/bin/time -f '%M' -o "$out" "$bench" --benchmark_filter="^$1/events:0/" >/dev/null 2>&1
  cat "$out"
  rm -f "$out"
}

direct=$(peak_kib BM_DirectAppend)
calculator=$(peak_kib BM_CalculatorPresses)
echo "peak memory, direct append:  $direct KiB"
echo "peak memory, calculator:     $calculator KiB"
awk -v c="$calculator" -v d="$direct" 'BEGIN { printf "ratio: %.3fx (goal 1.3x)\n", c / d }'
