#!/usr/bin/env bash
# Measures the browser build in headless Chromium, each figure beside its
# floor in the same run (about a minute and a half):
#   - page load to the first intro picture on the canvas, beside a bare page
#     that fetches one 640 × 480 JPEG (vornel.jpg) and draws it into a canvas
#   - click to the next question drawn (from the button press to the frame
#     put on the canvas), beside the desktop build's figure (./bench's
#     BM_ClickToNextQuestion, on the headless host)
#   - bytes transferred for a whole game (goal: under 1.5 MB)
#   - CPU while idle on the menu for ten seconds, beside the bare page idle
# Builds build-web (tools/web/build.sh) and uses the desktop build in build/.
# MEASURE_RUNS sets the page loads timed (default 5).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
source tools/web/local_server.sh
tools/web/build.sh >/dev/null
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
cmake --build build --target drabina_bench >/dev/null

desktop_click=$(build/tests/drabina_bench --benchmark_filter='BM_ClickToNextQuestion' --benchmark_format=json \
  --benchmark_min_time=0.3 2>/dev/null | python3 -c 'import json, sys
print(json.load(sys.stdin)["benchmarks"][0]["real_time"])')

work=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp build-web/index.html build-web/drabina.{js,wasm,data} "$work/"
cp data/grafika/vornel.jpg "$work/"
cat >"$work/bare.html" <<'HTML'
<!doctype html>
<html><head><meta charset="utf-8"><link rel="icon" href="data:,"></head>
<body><canvas id="c" width="640" height="480"></canvas>
<script>
fetch('vornel.jpg').then((r) => r.blob()).then((b) => createImageBitmap(b)).then((picture) => {
  document.getElementById('c').getContext('2d').drawImage(picture, 0, 0);
  window.drawnAt = performance.now();
});
</script></body></html>
HTML

start_local_server "$work" /dev/null

echo "browser build: $(stat -c %s build-web/drabina.wasm) B wasm, $(stat -c %s build-web/drabina.js) B js," \
  "$(stat -c %s build-web/drabina.data) B data, $(stat -c %s build-web/index.html) B page"
node tools/web/measure.mjs "http://127.0.0.1:$port/" "${MEASURE_RUNS:-5}" "$desktop_click"
