#!/usr/bin/env bash
# Remakes the README's screenshots, which the golden screen test compares
# the game with, after a build: the test plays tools/screenshots.replay and,
# told to refresh, writes what it sees.
set -euo pipefail
cd "$(dirname "$0")/.."
DRABINA_REFRESH_GOLDEN=1 build/tests/drabina_tests --gtest_filter='GoldenScreens.*'
echo "screenshots written to docs/screenshots"
