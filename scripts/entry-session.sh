# Sourced by the scripts that drive the real program's entry window under Xvfb as a user would
# (generate-report.sh, walk-program.sh), from the repository's top folder with BUILD_DIR set.
# entry_session builds what is missing, starts a 1024 x 768 Xvfb and the program (NOUPDATE) with
# a fresh per-user and temporary folder ($user, $tmp) below $work, all of which go at exit.
# click, typein and choose drive the window; fill_ravi fills the form with the shared birth:
# Ravi, born 9 March 1975 at 7:05 AM in Kochi, the place taken from the place search with Enter.
source scripts/xvfb.sh

entry_session() {
  program=$BUILD_DIR/program/Horavel
  grab=$BUILD_DIR/tools/screengrab/screengrab
  if [ ! -x "$program" ] || [ ! -x "$grab" ]; then
    if [ -f "$BUILD_DIR/build.ninja" ]; then cmake --build "$BUILD_DIR"; else scripts/setup.sh "$BUILD_DIR"; fi
  fi
  work=$(mktemp -d)
  xvfb_pid=""
  program_pid=""
  trap entry_session_end EXIT
  start_xvfb 1024x768x24 "$work/xvfb.log"
  export QT_QPA_PLATFORM=xcb
  # The viewer's web engine refuses its sandbox as root; only scripts and tests relax it.
  if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
  user="$work/user/"
  tmp="$work/tmp/"
  mkdir -p "$user" "$tmp"
  start_entry_window "$program" "$user" "$tmp" "$work/program.log" NOUPDATE
}

entry_session_end() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  # The viewer the program started runs in the same display and ends with it.
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}

# Positions on the 1024 x 768 screen: the entry window and the windows centred in front of it.
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.25}"; }
typein() { xdotool type --delay 30 "$1"; sleep 0.1; }
# A list: opened by a click, the item found by typing its text, taken with Return.
choose() { click "$1" "$2"; xdotool key Escape; sleep 0.1; typein "$3"; sleep 0.2; }

fill_ravi() {
  click 464 201; typein "Ravi"
  choose 367 265 1975
  choose 448 265 March
  choose 524 265 09
  choose 360 297 07
  choose 412 297 05
  click 464 373; typein "Kochi"
  xdotool key Return; sleep 1  # the place search
  [ -z "${1:-}" ] || "$grab" "$1"
  xdotool key Return; sleep 0.5  # its first row, Kochi in Kerala: place, zone and coordinates
  click 760 300  # an empty spot of the panel: the place field's hint, shown below it, goes
}
