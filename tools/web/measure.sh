#!/usr/bin/env bash
# Measures the browser build in headless Chromium, each figure beside its
# floor in the same run (about fifteen minutes; prints the machine's load
# before and after, since other work on it slows the pages):
#   - page load to the first intro picture on the canvas, beside a bare page
#     that fetches one 640 × 480 JPEG (vornel.jpg) and draws it into a canvas;
#     and page load to main of a program that does nothing on the game's
#     runtime (tools/web/empty_page.cpp), beside the same bare page
#   - click to the next question drawn (from the button press to the end of
#     the drawing that follows it), beside the bare page putting a rectangle
#     of about the size a new question changes from WebAssembly memory onto
#     its canvas on each press (tools/web/bare.html); both pages served
#     cross-origin isolated for a clock fine enough (local_server.sh)
#   - CPU of the page's main thread while idle on each screen that waits for
#     input, and of all of Chromium on the menu, beside the bare page idle
#   - bytes transferred for a whole game (goal: under 1.5 MB), and the first
#     visit's files as fetched and as a static server would send them
#     compressed (gzip, brotli)
#   - the first picture, and the bare page's, in Firefox and WebKit beside
#     Chromium (tools/web/first_picture.mjs; WebKit on an Xvfb display)
#   - a phone's visits under DevTools' throttling, Slow 4G and Fast 4G with
#     a 4× slower CPU, the build served raw and compressed (the .br and .gz
#     beside its files, as gzip_static and brotli_static hosts send them;
#     made here for a build that has none, as a host that compresses by
#     itself would send it): the first visit to the first picture beside a
#     bare page drawing the same picture (floor a) and that page also
#     fetching and compiling drabina.wasm (floor b), the bytes by the first
#     picture, the first picture to the menu waiting for input, and a
#     return visit from the service worker beside the bare page with its
#     files at hand (tools/web/throttled_visits.mjs)
# Builds WEB_BUILD_DIR (default build-web/) with tools/web/build.sh, or
# measures the build already in MEASURE_BUILD as it is (an earlier build,
# say). MEASURE_RUNS sets the page loads timed (default 7),
# MEASURE_THROTTLED_RUNS the throttled visits of each kind (default 5; 0
# leaves them out, which takes ten minutes off the run); MEASURE_TRACE=FILE
# writes a Chromium performance trace of the last load; MEASURE_ANSWERS the
# frame pixels of two right answers and a wrong one for a build whose
# questions differ ("430,400 430,400 100,400" for these).
#   tools/web/measure.sh
#   MEASURE_BUILD=/path/to/build-web tools/web/measure.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/web/local_server.sh
build=${MEASURE_BUILD:-}
# The empty program is this checkout's, whatever build is measured.
served=${WEB_BUILD_DIR:-$PWD/build-web}
empty=${WEB_WORK_DIR:-${served%/}-work}/game/platform/host/web
if [ -z "$build" ] || [ ! -f "$empty/drabina_empty_page.js" ]; then
  tools/web/build.sh >/dev/null
fi
build=${build:-$served}
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
server= plain_server= compressed_server= xvfb_pid=
cleanup() {
  for pid in $server $plain_server $compressed_server $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# What the page serves, without the build's own work folder.
find "$build" -mindepth 1 -maxdepth 1 ! -name work -exec cp -r {} "$work/" \;
cp tools/web/bare.html data/grafika/vornel.jpg tools/web/empty_page.html "$empty"/drabina_empty_page.{js,wasm} "$work/"

if [ ! -f "$work/drabina.wasm.br" ]; then
  echo "$build has no compressed copies: made for the compressed visits, as a host that compresses by itself sends"
  node tools/web/precompress.mjs "$work" >/dev/null
fi

start_local_server "$work" /dev/null
plain_port=$port plain_server=$server
start_local_server "$work" /dev/null --compressed
compressed_port=$port compressed_server=$server
start_local_server "$work" /dev/null --isolated
echo "measuring $build; load: $(cut -d' ' -f1-3 /proc/loadavg)"
node tools/web/measure.mjs "http://127.0.0.1:$plain_port/" "http://127.0.0.1:$port/" \
  "http://127.0.0.1:$compressed_port/" "${MEASURE_RUNS:-7}" "$work"
source tests/support/xvfb.sh
start_xvfb 1600x1400
node tools/web/first_picture.mjs "$work" "${MEASURE_RUNS:-7}"
echo "load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
