#!/usr/bin/env bash
# The browser build in headless Chromium: builds it (tools/web/build.sh),
# serves it on a free port of 127.0.0.1 and runs browser_test.mjs against
# it, with the desktop build's replay tool (build/, made first by test.sh)
# giving the frames the desktop draws for the same input.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source tools/web/local_server.sh
tools/web/build.sh
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_local_server "${WEB_BUILD_DIR:-$root/build-web}" "$work/server.log"

node tests/web/browser_test.mjs "http://127.0.0.1:$port/" "${DRABINA_REPLAY:-$root/build/drawer/drabina-replay}" "$work"
