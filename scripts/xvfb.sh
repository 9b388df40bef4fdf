# Sourced by the picture scripts. start_xvfb SIZE LOG starts Xvfb on the first free display with a
# screen of SIZE (e.g. 1024x768x24), logging to LOG, waits until it accepts clients, sets xvfb_pid
# (for the caller's clean-up) and exports DISPLAY.
start_xvfb() {
  local display=99
  while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "$1" -nolisten tcp > "$2" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
}

# Sourced likewise: start_entry_window PROGRAM USER TMP LOG [ARGS...] starts the program with that
# per-user and temporary folder (fresh ones give a first run), logging to LOG, sets program_pid
# (for the caller's clean-up) and returns once the entry window is shown and the splash has gone.
start_entry_window() {
  local program=$1 user=$2 tmp=$3 log=$4
  shift 4
  HORAVEL_USER_DIR="$user" HORAVEL_TEMP_DIR="$tmp" "$program" "$@" > "$log" 2>&1 &
  program_pid=$!
  # The frame writes fbprompt.log as soon as the entry window is shown.
  for _ in $(seq 200); do
    [ -e "$user/fbprompt.log" ] && break
    kill -0 "$program_pid" 2>/dev/null || { cat "$log" >&2; echo "The program ended early" >&2; exit 1; }
    sleep 0.02
  done
  sleep 1.5  # the splash goes
}
