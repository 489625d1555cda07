#!/usr/bin/env bash
# Installs what is missing, builds, checks the C++ format, lints the
# page's scripts and the browser tests (tools/check-lint.sh), and runs every
# test: the suite (with the X server test and the installed package's test),
# the browser build in headless Chromium, the suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer (the end-to-end tests run
# once, in the plain build), and a few seconds of each fuzz target. The
# builds and the test runs are CMakePresets.json's.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
tools/check-format.sh
tools/check-lint.sh
ctest --preset default -j"$(nproc)"
tests/web/browser_test.sh

tools/setup.sh asan
ctest --preset asan -j"$(nproc)"

tests/fuzz/run.sh 5

# The four: the suite, the browser, the suite under the sanitizers, the fuzz
# runs. Any failure above has ended the script already.
echo "checks: 4 passed, 0 failed"
