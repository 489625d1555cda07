#!/usr/bin/env bash
# The browser build in headless Chromium: builds it (tools/web/build.sh,
# into WEB_BUILD_DIR or build-web/) and runs every tests/web/*_test.mjs
# against it, with the desktop build (build/, made first by test.sh) reading
# the scripts and drawing the frames the browser must equal.
#   tests/web/browser_test.sh [TEST.mjs ...]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
tools/web/build.sh
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DRABINA_WEB_BUILD=${WEB_BUILD_DIR:-$root/build-web}
export DRABINA_REPLAY=${DRABINA_REPLAY:-$root/build/drawer/drabina-replay}
export DRABINA_SCRIPT_STEPS=${DRABINA_SCRIPT_STEPS:-$root/build/tests/drabina_script_steps}

tests=("$@")
((${#tests[@]})) || tests=(tests/web/*_test.mjs)
failed=0
for test in "${tests[@]}"; do
  DRABINA_TEST_WORK=$(mktemp -d "$work/XXXX") node "$test" || failed=$((failed + 1))
done
((failed == 0)) || { echo "browser tests: $failed of ${#tests[@]} failed" >&2; exit 1; }
