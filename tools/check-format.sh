#!/usr/bin/env bash
# Fails, naming the files, when a tracked C++ file differs from what
# clang-format makes of it (.clang-format). Fix with:
#   git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
differ=()
while IFS= read -r file; do
  clang-format "$file" | cmp -s - "$file" || differ+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if ((${#differ[@]})); then
  printf 'not formatted with clang-format: %s\n' "${differ[@]}" >&2
  exit 1
fi
