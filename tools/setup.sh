#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds the program.
#   tools/setup.sh [PRESET]
# PRESET is one of CMakePresets.json's: default (build/, the default), asan
# (build-asan/), measure (build-measure/) or fuzz (build-fuzz/). Used by
# run.sh, test.sh, ./bench and the soak and fuzz scripts.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh tools/debian-packages.txt

preset=${1:-default}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j"$(nproc)"
