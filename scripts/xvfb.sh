# Sourced by the picture scripts: start_xvfb SIZE LOG starts Xvfb on the first free display with a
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
