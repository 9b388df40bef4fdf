#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
PROGRAM=build/program
if [ -x "$PROGRAM/Horavel" ]; then
  exec "$PROGRAM/Horavel" "$@"
fi

# Until the main window exists: compute a sample report headless and open it in the report viewer.
echo "The main window is not built yet; opening a sample report in the report viewer instead."
out=$(mktemp -d "${TMPDIR:-/tmp}/horavel-sample-XXXXXX")
build/bench/horavel-bench report --date 1990-05-17 --time 06:30:00 --zone +05:30 --tcorr 0 \
  --lat 10N01 --lon 076E16 --gender M --ayanamsa 0 --name "Sample Report" --lang ENG --style 1 \
  --out "$out" > /dev/null 2>&1
index=$(ls "$out"/KxviewCall*.tmp | head -n 1)
record=$(cat "$out/birthdata.xml")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show it on; the report files are in $out"
  exit 0
fi
exec "$PROGRAM/kxview" "[$index]" "[HORAVEL]" "[$record]"
