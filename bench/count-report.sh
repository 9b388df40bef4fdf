#!/usr/bin/env bash
# Counts the instructions of one whole report under valgrind's callgrind: the whole process, those
# spent inside the ephemeris library (its swe_* entry points, inclusive) and their ratio.
#   bash bench/count-report.sh [BUILD_DIR] [-- extra report options]
# The report is the bench's shared birth (1990-05-17 06:30 IST, 10N01 076E16), English, style 1,
# on a fixed day, so that two builds count the same work.
set -euo pipefail
build=${1:-build}
shift || true
[[ ${1:-} == -- ]] && shift
bench="$build/bench/horavel-bench"
[[ -x $bench ]] || { echo "no $bench: build first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(report --date 1990-05-17 --time 06:30:00 --zone +05:30 --lat 10N01 --lon 076E16
      --lang ENG --style 1 --today 2024-06-15 --out "$work/out" "$@")

# callgrind's summary line: "Collected : N"
collected() { sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$1"; }

valgrind --tool=callgrind --callgrind-out-file="$work/all.out" "$bench" "${args[@]}" >/dev/null 2>"$work/all.log" ||
    { cat "$work/all.log" >&2; exit 1; }
valgrind --tool=callgrind --toggle-collect='swe_*' --callgrind-out-file="$work/eph.out" "$bench" "${args[@]}" \
    >/dev/null 2>"$work/eph.log" || { cat "$work/eph.log" >&2; exit 1; }

total=$(collected "$work/all.log")
eph=$(collected "$work/eph.log")
awk -v t="$total" -v e="$eph" 'BEGIN {
    printf "whole process      %12d instructions (%.1f M)\n", t, t / 1e6
    printf "ephemeris library  %12d instructions (%.2f M)\n", e, e / 1e6
    printf "ratio              %12.1f\n", (e > 0 ? t / e : 0)
}'
