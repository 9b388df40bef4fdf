#!/usr/bin/env bash
# Opens a report in the report viewer under Xvfb and saves a picture of each of its tabs.
#
# Usage: scripts/view-report.sh REPORT_DIR [OUT_DIR]
#        scripts/view-report.sh --sample [STYLE] [OUT_DIR]
#   REPORT_DIR  a folder as the report run leaves it: the viewer index file KxviewCall*.tmp, the
#               report files it names and, when present, a file holding the birth-data record
#               (<DT>...</DT>).
#   --sample    the small report of the viewer's tests; STYLE is a chart drawing name
#               (csSouthIndian, csNorthAntique, csEastIndian, csSriLankan; csSouthIndian by default).
#   OUT_DIR     where tab-1.png, tab-2.png ... go, with tab-N-charts.png for the tabs with charts
#               (default BUILD_DIR/report-shots).
# BUILD_DIR (default build) is the build folder whose program folder holds kxview.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}

if [ $# -lt 1 ]; then
  sed -n '2,13p' "$0" >&2
  exit 2
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ "$1" = "--sample" ]; then
  shift
  style=csSouthIndian
  case "${1:-}" in cs*) style=$1; shift ;; esac
  report=$work/report
  mkdir -p "$report"
  fixtures=tests/platform/viewer/shell/fixtures
  cp "$fixtures/HVPRNT1.tmp" "$report/"
  sed "s/@STYLE@/$style/" "$fixtures/HVCALC2.tmp" > "$report/HVCALC2.tmp"
  sed "s#@DIR@#$report#" "$fixtures/KxviewCall.tmp.in" > "$report/KxviewCall1.tmp"
else
  report=$(cd "$1" && pwd)
  shift
fi
out=${1:-$BUILD_DIR/report-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

index=$(ls "$report"/KxviewCall*.tmp 2>/dev/null | head -n 1 || true)
if [ -z "$index" ]; then
  echo "No viewer index file (KxviewCall*.tmp) in $report" >&2
  exit 1
fi
record="<DT></DT>"
record_file=$(grep -l -s -m 1 '^<DT>' "$report"/* 2>/dev/null | head -n 1 || true)
[ -z "$record_file" ] || record=$(head -n 1 "$record_file")

viewer=$BUILD_DIR/program/kxview
if [ ! -x "$viewer" ]; then
  if [ -f "$BUILD_DIR/build.ninja" ]; then cmake --build "$BUILD_DIR" --target kxview; else scripts/setup.sh "$BUILD_DIR"; fi
fi

# A display of our own.
source scripts/xvfb.sh
start_xvfb 1280x960x24 "$work/xvfb.log"

# Qt WebEngine refuses to start its sandbox as root; only tests and scripts like this one set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
# The viewer is started as the report run starts it: one argument per quoted field.
QT_QPA_PLATFORM=xcb "$viewer" "[$index]" "[HORAVEL]" "[$record]" --screenshot "$out" \
  2> "$work/viewer.log" || { cat "$work/viewer.log" >&2; exit 1; }
echo "Pictures of the report's tabs are in $out"
