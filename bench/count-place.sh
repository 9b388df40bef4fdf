#!/usr/bin/env bash
# Counts the instructions of one place search under valgrind's callgrind, over the shipped place
# files: the first call of a case (its files read) and a later one (the files already read).
#   bash bench/count-place.sh [BUILD_DIR]
# Each call of the search (or the check) is dumped on its own, so the counts do not depend on how
# many iterations the benchmark chose.
set -euo pipefail
build=${1:-build}
bench="$build/bench/place_bench"
[[ -x $bench ]] || { echo "no $bench: build first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed (apt-get install valgrind)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count CASE FUNCTION CALLS_PER_ITERATION SECONDS: the instructions of the first iteration and of
# the last; SECONDS (the benchmark's least time, slowed down by valgrind) makes it run more than one.
count() {
    local name=$1 fn=$2 per=$3 seconds=$4
    rm -f "$work"/cg.out*
    valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" --collect-atstart=no \
        --toggle-collect="$fn" --dump-after="$fn" \
        "$bench" --benchmark_filter="^BM_$name\$" --benchmark_min_time="$seconds" >/dev/null 2>"$work/log" ||
        { cat "$work/log" >&2; exit 1; }
    # The numbered dumps in call order; the last file (no number) holds nothing after the last call.
    local counts
    counts=$(for f in $(ls "$work"/cg.out.* | sort -V); do sed -n 's/^summary: //p' "$f"; done)
    awk -v name="$name" -v per="$per" '{ n[NR] = $1 } END {
        first = 0; last = 0
        for (i = 1; i <= per; ++i) { first += n[i]; last += n[NR - per + i] }
        printf "%-28s first %10.2f M   later %8.3f M instructions (%d calls)\n", name, first / 1e6, last / 1e6, NR
    }' <<<"$counts"
}

search='hv::PlaceFiles::search(std::basic_string_view<char, std::char_traits<char> >) const'
check='hv::PlaceFiles::check(std::array<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >, 4ul>&, std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >*) const'
count SearchLargestFilePrefix "$search" 1 0.5
count SearchLargestFileSound "$search" 1 0.3
count SearchEveryInitial "$search" 26 3
count PlaceCheck "$check" 1 0.3
