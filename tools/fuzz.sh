#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the address and undefined-behaviour
# sanitizers into build-fuzz/, then runs each for the given number of seconds (default
# 60), all at once. Fails when a target crashes, hangs, or reports a sanitizer finding;
# the input that did it is left in build-fuzz/artifacts/<target>/.
#
# Each run starts from the seeds in fuzz/corpus/<target>/ and from what earlier runs
# found (build-fuzz/corpus/<target>/); new inputs go only to the latter. A dictionary
# fuzz/<target>.dict, where there is one, gives the mutations the format's words.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
build_dir=$root/build-fuzz
targets=(fuzz_calculation fuzz_property_table)

# The set-up installs clang and libFuzzer along with everything else. Only the fuzz
# targets are built here: the rest of the tree is built and tested elsewhere.
"$root/tools/setup.sh"
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKESTRAVA_BUILD_FUZZ=ON -DKESTRAVA_SANITIZE=ON -DKESTRAVA_BUILD_BENCH=OFF
fi
cmake --build "$build_dir" -j"$(nproc)" --target "${targets[@]}"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tools/lsan.supp:print_suppressions=0

declare -A pids
for target in "${targets[@]}"; do
  work=$build_dir/corpus/$target
  artifacts=$build_dir/artifacts/$target
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=10 -max_len=8192 -print_final_stats=1
    -artifact_prefix="$artifacts/")
  if [ -f "$root/fuzz/$target.dict" ]; then options+=(-dict="$root/fuzz/$target.dict"); fi
  "$build_dir/fuzz/$target" "${options[@]}" "$work" "$root/fuzz/corpus/$target" \
    >"$build_dir/$target.log" 2>&1 &
  pids[$target]=$!
done

failed=0
passed_count=0
failed_count=0
for target in "${targets[@]}"; do
  status=0
  wait "${pids[$target]}" || status=$?
  log=$build_dir/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$build_dir/artifacts/$target")" ]; then
    echo "$target: FAILED (exit $status), see $log and $build_dir/artifacts/$target/"
    grep -E -m 20 'ERROR|runtime error|SUMMARY|Test unit written' "$log" || true
    failed=1
    failed_count=$((failed_count + 1))
  else
    passed_count=$((passed_count + 1))
    echo "$target: ${runs:-?} executions in ${seconds} s, ${rate:-?} exec/s, peak RSS ${rss:-?} MB"
  fi
done
echo "fuzz: $passed_count passed, $failed_count failed"
exit "$failed"
