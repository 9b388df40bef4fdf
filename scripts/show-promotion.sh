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
python3 - "$work" <<'PY' &
import http.server, socketserver, sys, os
work = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *a, **k): super().__init__(*a, directory=os.path.join(work, "site"), **k)
    def log_message(self, *a): pass
    def do_GET(self):
        if self.path.startswith("/ad.php"):
            port = self.server.server_address[1]
            body = ("KXADDATA:12,http://127.0.0.1:%d/promo.html,0,560,300" % port).encode()
            self.send_response(200); self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body))); self.end_headers(); self.wfile.write(body)
        else:
            super().do_GET()
with socketserver.TCPServer(("127.0.0.1", 0), Handler) as server:
    with open(os.path.join(work, "port.part"), "w") as f: f.write(str(server.server_address[1]))
    os.rename(os.path.join(work, "port.part"), os.path.join(work, "port"))
    server.serve_forever()
PY
pids+=($!)
for _ in $(seq 100); do [ -e "$work/port" ] && break; sleep 0.05; done
port=$(cat "$work/port")
printf '[Config]\r\nAPI_URI=http://127.0.0.1:%s/ad.php\r\nPROD_GROUP=HVLITE\r\nCURRENT_AD=0\r\nAD_FREQUENCY=0\r\nSHOW_AD=1\r\nSHOW_AD_AFTERSWOPEN=3\r\n' \
  "$port" > "$work/user/adsm.conf"

# A display of our own.
display=60
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

# Qt WebEngine refuses to start its sandbox as root; only tests and scripts like this one set this.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
# The start-up call of the main program: product identifier, open count, installation identifier, "False".
DISPLAY=":$display" QT_QPA_PLATFORM=xcb HORAVEL_USER_DIR="$work/user" \
  "$BUILD_DIR/program/promoview" "HoravelLiteENG" "4" "demo-install-id" "False" 2> "$work/promoview.log" &
pids+=($!)
sleep 5
mkdir -p "$(dirname "$out")"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$BUILD_DIR/tools/screengrab/screengrab" "$out"
echo "The pop-up's picture is in $out"
echo "adsm.conf after the showing:"
tr -d '\r' < "$work/user/adsm.conf"
