#!/usr/bin/env bash
# Drives the scramble test window and the embedded-browser test window under Xvfb as a user would
# and saves their pictures: typed text scrambled and unscrambled, and the browser on a loopback
# test page with its captcha answered (the result page opens in a window of its own).
#
# Usage: scripts/show-devtools.sh [OUT_DIR]   (default BUILD_DIR/devtools-shots)
# Needs xdotool (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/devtools-shots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
program=$(cd "$BUILD_DIR/program" 2>/dev/null && pwd || true)
grab=$BUILD_DIR/tools/screengrab/screengrab
if [ -z "$program" ] || [ ! -x "$program/ScrambleTest" ] || [ ! -x "$program/SimpleWebBrowserExample" ] || [ ! -x "$grab" ]; then
  if [ -f "$BUILD_DIR/build.ninja" ]; then cmake --build "$BUILD_DIR" --target ScrambleTest SimpleWebBrowserExample screengrab
  else scripts/setup.sh "$BUILD_DIR"; fi
  program=$(cd "$BUILD_DIR/program" && pwd)
fi
grab=$(cd "$(dirname "$grab")" && pwd)/screengrab

work=$(mktemp -d)
pids=()
xvfb_pid=""
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source scripts/xvfb.sh
start_xvfb 1024x768x24 "$work/xvfb.log"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }

# The scramble window at the top left (no window manager): type, "Scramble", clear, "Un scr".
mkdir -p "$work/scramble"
(cd "$work/scramble" && exec "$program/ScrambleTest") > "$work/scramble.log" 2>&1 &
pids+=($!)
sleep 2
click 340 110
xdotool type --delay 30 "Rahu in Medam, Lagna 12"; xdotool key Return; xdotool type --delay 30 "Second line"
click 638 413
"$grab" "$out/scramble.png"
click 340 110
xdotool key ctrl+a Delete
click 554 413
"$grab" "$out/unscramble.png"
click 472 413

# The browser window on a loopback test site.
mkdir -p "$work/site/testing/testcaptcha"
cat > "$work/site/testing/testcaptcha/index.php" <<'HTML'
<!doctype html><html><head><title>Captcha test</title></head><body style="font-family:sans-serif">
<h2>Captcha test page</h2><form action="test.php" method="get"><p>Type the letters: <b>X7KQ</b></p>
<input name="answer"> <input type="submit" value="Check"></form>
<p><a href="https://www.example.com/news">Public site 1</a> | <a href="/help.html" target="_blank">Help</a></p>
</body></html>
HTML
cat > "$work/site/testing/testcaptcha/test.php" <<'HTML'
<!doctype html><html><head><title>Captcha result</title></head><body style="font-family:sans-serif">
<h2>Result page</h2><p>Your answer was received.</p></body></html>
HTML
source scripts/site-server.sh
start_site_server "$work"
pids+=("$site_pid")
# Qt WebEngine refuses to start its sandbox as root; only tests and scripts like this one set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
HORAVEL_BROWSER_TEST_URL="http://127.0.0.1:$site_port" "$program/SimpleWebBrowserExample" \
  > "$out/browser-navigations.txt" 2> "$work/browser.log" &
pids+=($!)
sleep 6
"$grab" "$out/browser.png"
click 117 186
xdotool type --delay 40 "X7KQ"
click 237 186
sleep 3
"$grab" "$out/browser-result.png"
ls "$out"
