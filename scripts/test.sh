#!/usr/bin/env bash
# Sets up, builds and runs every test. With --hardening (the default when CI=true) it then runs the
# whole suite again in the sanitizer build (scripts/sanitize.sh, build-asan/) and every fuzz target
# for a fixed time (scripts/fuzz.sh, build-fuzz/).
# Usage: scripts/test.sh [--hardening | --no-hardening]
set -euo pipefail
cd "$(dirname "$0")/.."
HARDENING=0
[ "${CI:-}" != "true" ] || HARDENING=1
for arg in "$@"; do
  case "$arg" in
    --hardening) HARDENING=1 ;;
    --no-hardening) HARDENING=0 ;;
    *) echo "usage: scripts/test.sh [--hardening | --no-hardening]" >&2; exit 2 ;;
  esac
done
scripts/setup.sh build
# Includes against the layers, named with the reason (the build refuses them too).
python3 scripts/check-layers.py
export QT_QPA_PLATFORM=offscreen
# Qt WebEngine refuses to start its sandbox as root; only tests set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
# A test that hangs fails after 15 minutes (the slowest takes under a minute, four under the sanitizers).
ctest --test-dir build --output-on-failure --timeout 900 -j "$(nproc)"
if [ "$HARDENING" -eq 1 ]; then
  scripts/sanitize.sh
  scripts/fuzz.sh
fi
