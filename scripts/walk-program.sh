#!/usr/bin/env bash
# Walks the real program under Xvfb as a user would and saves a picture of each step: the place
# search for "Kochi" and the form after the pick, the report in the viewer, Tools > City Data,
# Tools > Ghati / Nazhika Converter, Help > About, Preferences with a user-defined ayanamsa added
# in its table and saved, and the next report with that ayanamsa in its personal details.
#
# Usage: scripts/walk-program.sh [OUT_DIR]
#   OUT_DIR  where the pictures go (default BUILD_DIR/walk-shots).
# BUILD_DIR (default build) is the build folder whose program folder holds Horavel.
# Needs xdotool (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/walk-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)

source scripts/entry-session.sh
entry_session
shot() { "$grab" "$out/$1.png"; }
# Waits for a new viewer index file, then for the viewer to draw; the viewer then goes out of the
# way (there is no window manager to minimise it).
report() {
  local before=$1 name=$2
  for _ in $(seq 200); do
    [ "$(find "$tmp" -name 'KxviewCall*.tmp' | wc -l)" -gt "$before" ] && break
    sleep 0.05
  done
  sleep 4
  click 49 69 1  # Print Preview
  xdotool mousemove 500 500
  for _ in 1 2 3 4 5 6; do xdotool click 5; sleep 0.1; done  # down to the personal details
  sleep 1
  shot "$name"
  for wid in $(xdotool search --onlyvisible --classname kxview); do xdotool windowunmap "$wid"; done
  sleep 0.5
}
reports() { find "$tmp" -name 'KxviewCall*.tmp' | wc -l; }

# The form, the place from the search.
fill_ravi "$out/search.png"
shot form

# Generate; the offers prompt comes first on a new installation.
n=$(reports)
click 707 530 0.8
click 624 404  # Skip
report "$n" report-lahiri

# The Tools and Help windows.
click 255 97 0.5; click 307 150 1  # Tools > City Data
typein "che"; sleep 0.5
shot places
click 801 545 0.5  # Close
click 255 97 0.5; click 340 124 1  # Tools > Ghati / Nazhika Converter
click 396 353 0.3; xdotool key Down Down Down Down Return; sleep 0.3  # sunrise at 06
click 396 415 0.3; xdotool key Down Down Down Down Down Down Down Down Down Down Return; sleep 0.3  # 10 nazhikas
shot converter
click 636 500 0.5  # Close
click 307 97 0.5; click 386 190 1  # Help > About Horavel Lite
shot about
click 730 504 0.5  # OK

# Preferences: User Defined, the table, a new ayanamsa chosen, OK, Save.
click 205 97 0.5; click 268 235 1.2  # File > Preferences
click 206 306  # User Defined
click 328 356 1  # Choose Ayanamsa
click 379 468; typein "Testamsa"
click 630 468; xdotool key End BackSpace BackSpace BackSpace; typein "300"
click 768 468; xdotool key End BackSpace BackSpace; typein "51"
click 621 493 0.4  # Add
click 400 235 0.4  # the new row
shot ayanamsa
click 478 555 0.5  # OK
shot preferences
click 788 155 0.8  # Save
shot saved
click 572 362 0.4  # OK
click 788 186 0.5  # Close

# The next Generate uses the saved ayanamsa.
n=$(reports)
click 707 530 0.5
report "$n" report-user

cp "$work/program.log" "$out/program.log"
echo "Pictures in $out: search, form, report-lahiri, places, converter, about, ayanamsa, preferences, saved, report-user"
