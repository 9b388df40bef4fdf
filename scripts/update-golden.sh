#!/usr/bin/env bash
# Records the report files' digests of the golden test (tests/bench/golden/) anew, after a
# deliberate change of the report text; review the change with git diff before committing it.
# Usage: scripts/update-golden.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
cmake --build "$BUILD_DIR" -j 4 --target bench_tests horavel-bench hv_data
HV_GOLDEN_UPDATE=1 ctest --test-dir "$BUILD_DIR" -R '^RealBirths/ReportGoldenTest\.' -j 4 --output-on-failure
git status --short tests/bench/golden
