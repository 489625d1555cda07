#!/usr/bin/env bash
# Serves the browser build (tools/web/build.sh) on http://127.0.0.1:8000/,
# or on the port given.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=${WEB_BUILD_DIR:-$PWD/build-web}
[ -f "$dir/index.html" ] || { echo "no browser build in $dir: run tools/web/build.sh" >&2; exit 1; }
exec python3 -m http.server --bind 127.0.0.1 --directory "$dir" "${1:-8000}"
