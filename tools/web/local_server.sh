# Sourced by the browser test and the measuring script:
#   start_local_server DIR LOG
# serves DIR on a free port of 127.0.0.1 in the background, waits until it
# answers, and sets `port` and `server` (its PID, for the caller's clean-up).
start_local_server() {
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 -m http.server --bind 127.0.0.1 --directory "$1" "$port" >"$2" 2>&1 &
  server=$!
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the local web server on port $port did not answer" >&2
  return 1
}
