#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then runs every test again in
# a build with the address, leak and undefined-behaviour sanitizers (build-asan/), and
# runs each fuzz target for 60 seconds.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

KESTRAVA_BUILD_DIR="$root/build-asan" "$root/tools/setup.sh" \
  -DKESTRAVA_SANITIZE=ON -DKESTRAVA_BUILD_BENCH=OFF
cd "$root/build-asan"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --output-on-failure -j"$(nproc)"

"$root/tools/fuzz.sh" 60

# Every stage passed (each stops the script on a failure): one line that counts them all.
count_tests() { ctest --test-dir "$1" -N | sed -n 's/^Total Tests: *//p'; }
total=$(($(count_tests "$root/build") + $(count_tests "$root/build-asan") + 2))
echo "all stages: $total passed, 0 failed"
