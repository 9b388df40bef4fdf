#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
# Includes against the layers, named with the reason (the build refuses them too).
python3 scripts/check-layers.py
export QT_QPA_PLATFORM=offscreen
# Qt WebEngine refuses to start its sandbox as root; only tests set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
ctest --test-dir build --output-on-failure -j "$(nproc)"
