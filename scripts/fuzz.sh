#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/) with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs each for a fixed time, starting from its seed
# corpus and the inputs kept from earlier finds. An input that crashes, hangs or trips a sanitizer
# is saved under tests/fuzz/regressions/<target>/ (commit it: the ordinary test suite replays it)
# and fails the run.
# Usage: scripts/fuzz.sh [seconds per target, default 10]
set -euo pipefail
cd "$(dirname "$0")/.."
PER_TARGET=${1:-${HV_FUZZ_SECONDS:-10}}
BUILD_DIR=build-fuzz
JOBS=${HV_JOBS:-$(nproc)}
SAN="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHV_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$BUILD_DIR" -j "$JOBS" --target hv_fuzzers

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
pids=()
names=()
run() {
  local name=$1 exe=$2
  local work="$BUILD_DIR/corpus/$name" kept="tests/fuzz/regressions/$name"
  mkdir -p "$work" "$kept"
  "$exe" -max_total_time="$PER_TARGET" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$kept/" "$work" "tests/fuzz/corpus/$name" "$kept" > "$BUILD_DIR/$name.log" 2>&1
}
for exe in "$BUILD_DIR"/fuzz/fuzz_*; do
  name=$(basename "$exe"); name=${name#fuzz_}
  run "$name" "$exe" &
  pids+=($!); names+=("$name")
  # At most JOBS targets at a time.
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do sleep 0.2; done
done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$BUILD_DIR/${names[$i]}.log" | grep -o '[0-9]*$') inputs, no fault"
  else
    failed+=("${names[$i]}")
    echo "fuzz ${names[$i]}: FAULT (log: $BUILD_DIR/${names[$i]}.log, input kept under tests/fuzz/regressions/${names[$i]}/)"
    tail -n 40 "$BUILD_DIR/${names[$i]}.log"
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets with a fault: ${failed[*]}"; exit 1; }
