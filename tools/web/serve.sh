#!/usr/bin/env bash
# Serves the browser build (tools/web/build.sh) on http://127.0.0.1:8000/,
# or on the port given, as a static host with gzip_static and
# brotli_static serves it: the .br or .gz beside a file, to a browser that
# takes it (tools/web/static_server.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${WEB_BUILD_DIR:-$PWD/build-web}
[ -f "$dir/index.html" ] || { echo "no browser build in $dir: run tools/web/build.sh" >&2; exit 1; }
port=${1:-8000}
echo "serving $dir on http://127.0.0.1:$port/"
exec python3 tools/web/static_server.py "$dir" "$port" --compressed
