#!/usr/bin/env bash
# Installs the Debian packages that are missing and builds the program.
# Used by run.sh and test.sh; BUILD_DIR and BUILD_TYPE choose the build,
# CMAKE_OPTIONS adds options to it (-DDRABINA_SANITIZE=ON).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-packages.sh tools/debian-packages.txt

build_dir=${BUILD_DIR:-build}
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" ${CMAKE_OPTIONS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"
