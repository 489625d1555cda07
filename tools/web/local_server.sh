# Sourced by the measuring script:
#   start_local_server DIR LOG [isolated]
# serves DIR on a free port of 127.0.0.1 in the background, waits until it
# answers, and sets `port` and `server` (its PID, for the caller's clean-up).
# With `isolated` its pages are cross-origin isolated, as a static host may
# make them with two headers: the page's clock then counts in steps of
# 5 µs, not 100 µs, fine enough for a click of a few tenths of a
# millisecond. Such a page opens in a fresh process, which slows its load.
start_local_server() {
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 - "$1" "$port" "${3:-}" >"$2" 2>&1 <<'EOF_SERVER' &
import functools, http.server, sys

class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        if sys.argv[3] == 'isolated':
            self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
            self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        super().end_headers()

handler = functools.partial(Handler, directory=sys.argv[1])
http.server.ThreadingHTTPServer(('127.0.0.1', int(sys.argv[2])), handler).serve_forever()
EOF_SERVER
  server=$!
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the local web server on port $port did not answer" >&2
  return 1
}
