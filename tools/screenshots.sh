#!/usr/bin/env bash
# Remakes the README's screenshots with drabina-replay, after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
drawer=$(mktemp -d)
trap 'rm -rf "$drawer"' EXIT
cp -r build/drawer/. "$drawer/"
rm -f "$drawer/higscore.dat"
{
  printf 'ALA\n12\nBARTEK\n9\nZOSIA\n8\nKUBA\n5\nOLA\n4\n'
  for _ in 1 2 3 4 5; do printf '             \n0\n'; done
} >"$drawer/higscore.dat"
"$drawer/drabina-replay" --progdir "$drawer" --clock 1767225600 --snap-dir "$out" tools/screenshots.replay >/dev/null
echo "screenshots written to $out"
