#!/usr/bin/env bash
# Fills the real program's entry window under Xvfb as a user would (Ravi, born 9 March 1975 at
# 7:05 AM in Kochi, the place taken from the place search with Enter), clicks the Generate
# picture, skips the offers prompt and saves pictures of the filled form, the prompt and the
# report in the real viewer.
#
# Usage: scripts/generate-report.sh [OUT_DIR]
#   OUT_DIR  where form.png, prompt.png, report-1.png ... go (default BUILD_DIR/generate-shots).
# BUILD_DIR (default build) is the build folder whose program folder holds Horavel.
# Needs xdotool (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/generate-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

source scripts/entry-session.sh
entry_session
fill_ravi
"$grab" "$out/form.png"

# The Generate picture; the offers prompt comes first on a new installation.
start=$(date +%s.%N)
click 707 530
sleep 0.6
"$grab" "$out/prompt.png"
click 624 404  # Skip

# The report run window, then the viewer with the report.
for _ in $(seq 100); do
  [ -n "$(find "$tmp" -name 'KxviewCall*.tmp' | head -1)" ] && break
  sleep 0.05
done
indexed=$(date +%s.%N)
sleep 4
"$grab" "$out/report-1.png"
# The Calculations tab (with the charts), Predictions and Dasa Predictions.
n=2
for x in 240 400 503; do
  click "$x" 69
  sleep 1.5
  "$grab" "$out/report-$n.png"
  n=$((n + 1))
done
awk -v a="$start" -v b="$indexed" 'BEGIN { printf "First Generate (the prompt answered within it) to the viewer index file: %.2f s\n", b - a }'

# A second Generate asks nothing: the time from the click to the viewer index file is the road and
# the report run. The viewer goes out of the way first (there is no window manager to minimise it).
for wid in $(xdotool search --onlyvisible --classname kxview); do xdotool windowunmap "$wid"; done
sleep 0.5
before=$(ls "$tmp" | wc -l)
start=$(date +%s.%N)
xdotool mousemove 707 530 click 1
for _ in $(seq 400); do
  [ "$(ls "$tmp" | wc -l)" -gt "$before" ] && [ -n "$(find "$tmp" -name 'KxviewCall*.tmp' -newermt "@$start" | head -1)" ] && break
  sleep 0.005
done
indexed=$(date +%s.%N)
awk -v a="$start" -v b="$indexed" 'BEGIN { printf "Second Generate, click to the viewer index file: %.0f ms\n", (b - a) * 1000 }'
cp "$work/program.log" "$out/program.log"
echo "Pictures: $out/form.png, $out/prompt.png, $out/report-1.png ... report-4.png"
