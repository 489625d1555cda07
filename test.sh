#!/usr/bin/env bash
# Installs what is missing, builds, checks the C++ format, and runs every
# test: the suite (with the X server test and the installed package's test),
# the browser build in headless Chromium, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (the end-to-end tests run
# once, in the plain build), and a few seconds of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/check-format.sh
ctest --test-dir build --output-on-failure -j"$(nproc)"
tests/web/browser_test.sh

BUILD_DIR=build-asan BUILD_TYPE=RelWithDebInfo CMAKE_OPTIONS=-DDRABINA_SANITIZE=ON tools/setup.sh
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -E EndToEnd

tests/fuzz/run.sh 5

# The four: the suite, the browser, the suite under the sanitizers, the fuzz
# runs. Any failure above has ended the script already.
echo "checks: 4 passed, 0 failed"
