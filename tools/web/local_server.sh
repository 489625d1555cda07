# Sourced by the measuring script:
#   start_local_server DIR LOG [--isolated] [--compressed]
# serves DIR on a free port of 127.0.0.1 in the background, as a static host
# does (tools/web/static_server.py), waits until it answers, and sets `port`
# and `server` (its PID, for the caller's clean-up). With --isolated its
# pages are cross-origin isolated, as a static host may make them with two
# headers: the page's clock then counts in steps of 5 µs, not 100 µs, fine
# enough for a click of a few tenths of a millisecond. Such a page opens in
# a fresh process, which slows its load. With --compressed it sends the
# .br and .gz files beside each file to a browser that takes them.
start_local_server() {
  local dir=$1 log=$2
  shift 2
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  python3 "$(dirname "${BASH_SOURCE[0]}")/static_server.py" "$dir" "$port" "$@" >"$log" 2>&1 &
  server=$!
  for _ in $(seq 50); do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the local web server on port $port did not answer" >&2
  return 1
}
