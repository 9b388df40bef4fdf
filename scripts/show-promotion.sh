#!/usr/bin/env bash
# Shows the promotion pop-up under Xvfb, served by a loopback ad service, and saves its picture.
#
# Usage: scripts/show-promotion.sh [OUT_FILE]
#   OUT_FILE  where the picture goes (default BUILD_DIR/promotion.png)
# BUILD_DIR (default build) is the build folder whose program folder holds promoview. The run uses
# a per-user folder of its own, so the user's adsm.conf is never touched; its adsm.conf is printed
# after the showing (the pop-up is ended once its picture is taken).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
out=${1:-$BUILD_DIR/promotion.png}

if [ ! -x "$BUILD_DIR/program/promoview" ] || [ ! -x "$BUILD_DIR/tools/screengrab/screengrab" ]; then
  if [ -f "$BUILD_DIR/build.ninja" ]; then cmake --build "$BUILD_DIR" --target promoview screengrab
  else scripts/setup.sh "$BUILD_DIR"; fi
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The ad service: its reply names the promotion page on the same loopback server.
mkdir -p "$work/site" "$work/user" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cat > "$work/site/promo.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><style>
body { margin: 0; font-family: "DejaVu Sans", sans-serif; background: linear-gradient(135deg, #fdf3e1, #f3c98b); }
.card { padding: 28px 32px; }
h1 { margin: 0 0 12px; color: #7a2e00; font-size: 30px; }
p { font-size: 17px; color: #4a2a10; line-height: 1.45; }
a { display: inline-block; margin-top: 14px; padding: 10px 18px; background: #b34700; color: white;
    text-decoration: none; border-radius: 6px; font-weight: bold; }
</style></head><body><div class="card">
<h1>Horavel Professional</h1>
<p>Detailed dasa predictions, transit charts, ashtakavarga and favourable periods, in nine languages.</p>
<p>Upgrade today and keep every horoscope you have made.</p>
<a href="https://www.orvantis.example/professional/">Know More..</a>
</div></body></html>
HTML
source scripts/site-server.sh
start_site_server "$work"
pids+=("$site_pid")
port=$site_port
printf 'KXADDATA:12,http://127.0.0.1:%s/promo.html,0,560,300' "$port" > "$work/site/ad.php"
printf '[Config]\r\nAPI_URI=http://127.0.0.1:%s/ad.php\r\nPROD_GROUP=HVLITE\r\nCURRENT_AD=0\r\nAD_FREQUENCY=0\r\nSHOW_AD=1\r\nSHOW_AD_AFTERSWOPEN=3\r\n' \
  "$port" > "$work/user/adsm.conf"

# A display of our own.
source scripts/xvfb.sh
start_xvfb 1024x768x24 "$work/xvfb.log"
pids+=("$xvfb_pid")

# Qt WebEngine refuses to start its sandbox as root; only tests and scripts like this one set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
# The start-up call of the main program: product identifier, open count, installation identifier, "False".
QT_QPA_PLATFORM=xcb HORAVEL_USER_DIR="$work/user" \
  "$BUILD_DIR/program/promoview" "HoravelLiteENG" "4" "demo-install-id" "False" 2> "$work/promoview.log" &
pids+=($!)
sleep 5
mkdir -p "$(dirname "$out")"
QT_QPA_PLATFORM=xcb "$BUILD_DIR/tools/screengrab/screengrab" "$out"
echo "The pop-up's picture is in $out"
echo "adsm.conf after the showing:"
tr -d '\r' < "$work/user/adsm.conf"
