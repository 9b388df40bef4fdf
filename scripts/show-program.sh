#!/usr/bin/env bash
# Starts the real program under Xvfb with a fresh per-user folder, saves pictures of the splash and
# of the entry window in its frame, and prints the time from start to the entry window.
#
# Usage: scripts/show-program.sh [OUT_DIR]
#   OUT_DIR  where splash.png and entry-window.png go (default BUILD_DIR/program-shots).
# BUILD_DIR (default build) is the build folder whose program folder holds Horavel.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/program-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

program=$BUILD_DIR/program/Horavel
grab=$BUILD_DIR/tools/screengrab/screengrab
if [ ! -x "$program" ] || [ ! -x "$grab" ]; then
  if [ -f "$BUILD_DIR/build.ninja" ]; then cmake --build "$BUILD_DIR" --target Horavel screengrab; else scripts/setup.sh "$BUILD_DIR"; fi
fi

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of our own, the size of a small laptop screen.
source scripts/xvfb.sh
start_xvfb 1024x768x24 "$work/xvfb.log"
export QT_QPA_PLATFORM=xcb

# A fresh per-user folder: the program provisions it as on a first run.
user="$work/user/"
mkdir -p "$user"
start=$(date +%s.%N)
HORAVEL_USER_DIR="$user" "$program" > "$work/program.log" 2>&1 &
program_pid=$!

# The splash stays at least two seconds: its five status texts, then one second over the frame.
sleep 0.7
"$grab" "$out/splash.png" 2> "$work/grab.log"

# The frame writes fbprompt.log as soon as the entry window is shown.
for _ in $(seq 200); do
  [ -e "$user/fbprompt.log" ] && break
  kill -0 "$program_pid" 2>/dev/null || { cat "$work/program.log" >&2; echo "The program ended early" >&2; exit 1; }
  sleep 0.02
done
shown=$(date +%s.%N)
[ -e "$user/fbprompt.log" ] || { cat "$work/program.log" >&2; echo "No entry window after 4 s" >&2; exit 1; }

# Once the splash has gone.
sleep 1.3
"$grab" "$out/entry-window.png" 2>> "$work/grab.log"
awk -v a="$start" -v b="$shown" 'BEGIN { printf "Entry window shown %.2f s after start (1.0 s of it the splash'"'"'s status texts)\n", b - a }'
echo "Pictures: $out/splash.png, $out/entry-window.png"
