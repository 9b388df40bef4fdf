# Sourced by the picture scripts. start_site_server ROOT serves the files below ROOT/site on a free
# 127.0.0.1 port (".php" pages as HTML, the query of an address ignored), sets site_pid (for the
# caller's clean-up) and site_port, and returns once the port is known.
start_site_server() {
  local root=$1
  python3 - "$root" <<'PY' &
import http.server, socketserver, sys, os
root = sys.argv[1]
class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".php": "text/html"}
    def __init__(self, *a, **k): super().__init__(*a, directory=os.path.join(root, "site"), **k)
    def log_message(self, *a): pass
    def do_GET(self):
        self.path = self.path.split("?")[0]
        super().do_GET()
with socketserver.TCPServer(("127.0.0.1", 0), Handler) as server:
    with open(os.path.join(root, "port.part"), "w") as f: f.write(str(server.server_address[1]))
    os.rename(os.path.join(root, "port.part"), os.path.join(root, "port"))
    server.serve_forever()
PY
  site_pid=$!
  for _ in $(seq 100); do [ -e "$root/port" ] && break; sleep 0.05; done
  site_port=$(cat "$root/port")
}
