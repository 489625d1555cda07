#!/usr/bin/env bash
# The browser build in headless Chromium: builds it (tools/web/build.sh),
# serves it on a free port of 127.0.0.1 and runs browser_test.mjs against
# it, with the desktop build's replay tool (build/, made first by test.sh)
# giving the frames the desktop draws for the same input.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tools/web/build.sh
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "${WEB_BUILD_DIR:-$root/build-web}" "$port" >"$work/server.log" 2>&1 &
server=$!
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
  sleep 0.1
done

node tests/web/browser_test.mjs "http://127.0.0.1:$port/" "${DRABINA_REPLAY:-$root/build/drawer/drabina-replay}" "$work"
