#!/usr/bin/env bash
# Sets up, builds and starts the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
PROGRAM=build/program
if [ -x "$PROGRAM/Horavel" ]; then
  exec "$PROGRAM/Horavel" "$@"
fi
echo "The main window is not built yet; showing a chart computed by the bench program instead."
if [ -x build/bench/horavel-bench ]; then
  exec build/bench/horavel-bench chart --date 1990-05-17 --time 06:30:00 --zone +05:30 \
       --tcorr 0 --lat 10N01 --lon 076E16 --gender M --ayanamsa 0
fi
echo "Nothing runnable has been built yet."
