#!/usr/bin/env bash
# Draws the game's ten pictures into data/grafika/ (their Huffman tables
# optimized by jpegtran), and the icon into
# packaging/icons/, from the sources beside this script: installs what the
# generators need, builds them, runs them.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)

"$repo/tools/install-packages.sh" "$here/debian-packages.txt"

build=${ARTWORK_BUILD_DIR:-$repo/build-artwork}
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$repo/data/grafika"
"$build/drabina-artwork" "$repo/data/grafika" "$repo/data/fonts"
# Huffman tables made for each picture's own data and no metadata: the
# same pixels in fewer bytes (tests/unit/picture_files_test.cpp).
for picture in "$repo"/data/grafika/*.jpg; do
  jpegtran -optimize -copy none "$picture" >"$picture.optimized"
  mv "$picture.optimized" "$picture"
done
"$build/drabina-icon" "$repo/packaging/icons"
