#!/usr/bin/env bash
# Sets up, builds and starts the main program; arguments are passed on (NOUPDATE switches the
# online update check off).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Horavel needs a graphical display, and none is set (DISPLAY or WAYLAND_DISPLAY)."
  echo "Start it from a desktop session, or see scripts/show-program.sh to run it under Xvfb."
  exit 1
fi
exec build/program/Horavel "$@"
