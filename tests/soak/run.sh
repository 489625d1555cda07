#!/usr/bin/env bash
# The long soak: GAMES whole random games (default 5000) in one process on
# the headless host, checking that the stack and memory stay flat; the
# same test ./test.sh runs with 200. Builds in build-hard.
#   tests/soak/run.sh [GAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=build-hard tools/setup.sh >/dev/null
DRABINA_SOAK_GAMES=${1:-5000} DRABINA_SOAK_SEED=${2:-1} /usr/bin/time -f 'peak resident %M KiB, %e s' \
  build-hard/tests/drabina_tests --gtest_filter='Soak.*'
