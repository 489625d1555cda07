#!/usr/bin/env bash
# Packs the three question sources in questions/ into the game's files in
# data/pytania/, building drabina-pytania first. BUILD_DIR chooses the build
# (default build/). Stops at the first source with a problem, then checks
# the three together; the warnings questions/przyjete-ostrzezenia.txt
# accepts are left out.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$repo/build}

cmake -S "$repo" -B "$build" >/dev/null
cmake --build "$build" --target drabina-pytania -j"$(nproc)" >/dev/null
tool=$build/drawer/drabina-pytania

mkdir -p "$repo/data/pytania"
for name in latwe trudniejsze najtrudniejsze; do
  "$tool" pack "$repo/questions/$name.txt" "$repo/data/pytania/$name.apl"
  echo "data/pytania/$name.apl: $(($(tr -cd '\n' <"$repo/data/pytania/$name.apl" | wc -c) / 7)) questions"
done
"$tool" check --accepted "$repo/questions/przyjete-ostrzezenia.txt" "$repo"/data/pytania/{latwe,trudniejsze,najtrudniejsze}.apl
