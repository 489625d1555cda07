#!/usr/bin/env bash
# The browser build in three engines: builds it (tools/web/build.sh, into
# WEB_BUILD_DIR or build-web/) and runs every tests/web/*_test.mjs against
# it in headless Chromium, headless Firefox and WebKit's MiniBrowser (on an
# Xvfb display of its own), with the desktop build (build/, made first by
# test.sh) reading the scripts and drawing the frames the browser must
# equal; a test that needs no browser runs once. DRABINA_ENGINES picks
# engines (default: chromium firefox webkit).
#   tests/web/browser_test.sh [TEST.mjs ...]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tools/web/build.sh
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
export DRABINA_WEB_BUILD=${WEB_BUILD_DIR:-$root/build-web}
export DRABINA_REPLAY=${DRABINA_REPLAY:-$root/build/drawer/drabina-replay}
export DRABINA_SCRIPT_STEPS=${DRABINA_SCRIPT_STEPS:-$root/build/tests/drabina_script_steps}

read -ra engines <<<"${DRABINA_ENGINES:-chromium firefox webkit}"
xvfb_pid=
trap 'rm -rf "$work"; [ -z "$xvfb_pid" ] || kill "$xvfb_pid"' EXIT
if [[ " ${engines[*]} " == *" webkit "* ]]; then
  source tests/support/xvfb.sh
  # The windows' size (tests/web/harness/webkit.mjs) with their bars, a little more.
  start_xvfb 1600x1400 || { echo "browser tests: Xvfb did not start" >&2; exit 1; }
fi

tests=("$@")
((${#tests[@]})) || tests=(tests/web/*_test.mjs)
failed=0 runs=0 results=()
for test in "${tests[@]}"; do
  # A test that starts no browser session (harness/session.mjs) runs once.
  in=("${engines[@]}")
  grep -q "startSession" "$test" || in=("no browser")
  for engine in "${in[@]}"; do
    runs=$((runs + 1))
    echo "== $test ($engine)"
    if DRABINA_ENGINE=$engine DRABINA_TEST_WORK=$(mktemp -d "$work/XXXX") node "$test"; then
      results+=("passed  $engine $test")
    else
      failed=$((failed + 1))
      results+=("FAILED  $engine $test")
    fi
  done
done
printf '%s\n' "${results[@]}"
((failed == 0)) || { echo "browser tests: $failed of $runs runs failed" >&2; exit 1; }
