#!/usr/bin/env bash
# The long soak: GAMES whole random games (default 5000) in one process on
# the headless host, checking that the stack and memory stay flat; the
# same test ./test.sh runs with 200. Builds in build-measure.
#   tests/soak/run.sh [GAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/setup.sh measure >/dev/null
DRABINA_SOAK_GAMES=${1:-5000} DRABINA_SOAK_SEED=${2:-1} /usr/bin/time -f 'peak resident %M KiB, %e s' \
  build-measure/tests/drabina_tests --gtest_filter='Soak.*'
