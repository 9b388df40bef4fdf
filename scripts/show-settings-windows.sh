#!/usr/bin/env bash
# Saves pictures of the preferences window, the ayanamsa table, the report set-up window, its save
# dialog and the report selection pop-up, drawn under Xvfb by their window tests.
#
# Usage: scripts/show-settings-windows.sh [OUT_DIR]   (default BUILD_DIR/settings-shots)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/settings-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
tests=$BUILD_DIR/tests/app/settings/app_settings_tests
[ -x "$tests" ] || cmake --build "$BUILD_DIR" --target app_settings_tests

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source scripts/xvfb.sh
start_xvfb 1024x768x24 "$work/xvfb.log"

QT_QPA_PLATFORM=xcb HV_SHOT_DIR="$out" "$tests" \
  --gtest_filter='PreferencesWindow.*:SetupWindows.*' > "$work/tests.log" 2>&1 || { cat "$work/tests.log"; exit 1; }
ls "$out"
