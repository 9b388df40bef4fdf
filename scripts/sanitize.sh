#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# the whole test suite there. Reports inside Qt WebEngine, fontconfig and expat are suppressed
# (tests/sanitizers/); any other report fails the run.
# Usage: scripts/sanitize.sh  (after scripts/setup.sh has installed the packages)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=build-asan
JOBS=${HV_JOBS:-$(nproc)}
SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
  -DCMAKE_CXX_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" -DCMAKE_SHARED_LINKER_FLAGS="$SAN"
cmake --build "$BUILD_DIR" -j "$JOBS"

SUPP="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$SUPP/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="suppressions=$SUPP/ubsan.supp:print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 -j "$JOBS" -LE webengine
# Qt WebEngine deletes some of its own objects through a pointer of another size, which the check
# new-delete-type-mismatch reports inside libQt6WebEngineCore. That check cannot be suppressed by
# library, so it is off only for the tests labelled webengine (those that host it, and the viewer
# program they start); every other check stays on there (tests/sanitizers/README.md).
ASAN_OPTIONS="$ASAN_OPTIONS:new_delete_type_mismatch=0" \
  ctest --test-dir "$BUILD_DIR" --output-on-failure --timeout 900 -j "$JOBS" -L webengine
