#!/usr/bin/env bash
# The game's boundary, checked where no header can dodge it: every symbol
# the game's objects need from outside themselves must be a platform call or
# match allowed_symbols.txt, the parts of the C++ library that touch no file,
# clock, random source or output. Fails naming each other symbol and the
# file that needs it; fails too when the allow-list lets through a name of
# must_stay_forbidden.txt.
#   game_symbols.sh NM GAME_OBJECT_LIST PLATFORM_LIBRARY
# GAME_OBJECT_LIST names the game's object files, one a line.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
nm=$1
mapfile -t objects <"$2"
platform=$3
allowed=$here/allowed_symbols.txt
forbidden=$here/must_stay_forbidden.txt
((${#objects[@]})) || { echo "no game objects listed in $2" >&2; exit 1; }

# The patterns of a list, without comments and blank lines.
patterns() { grep -v -E '^[[:space:]]*(#|$)' "$1"; }
defined() { "$nm" -C --defined-only "$@" | sed -n 's/^[0-9a-f]* [A-Za-z] //p'; }

# The allow-list itself must not let through what the rule is for.
let_through=$(patterns "$forbidden" | grep -E -f <(patterns "$allowed") || true)
if [ -n "$let_through" ]; then
  echo "tests/boundary/allowed_symbols.txt allows names that reach the machine:" >&2
  sed 's/^/  /' <<<"$let_through" >&2
  exit 1
fi

# Known: what the game defines itself, and the platform calls, which the
# platform defines outside any namespace (its own insides are namespaced).
known=$(mktemp)
trap 'rm -f "$known"' EXIT
{
  defined "${objects[@]}"
  defined "$platform" | grep -v '^[^(]*::'
} | sort -u >"$known"

# Each symbol needed from outside, as "FILE: SYMBOL", FILE the game's source.
outside=$("$nm" -C -u -A "${objects[@]}" |
  sed -n 's|^.*/CMakeFiles/[^/]*\.dir/\(.*\)\.o: *U \(.*\)$|\2\t\1|p' |
  awk -F '\t' -v known="$known" -v allowed=<(patterns "$allowed") '
    BEGIN {
      while ((getline line < known) > 0) isKnown[line] = 1
      while ((getline line < allowed) > 0) pattern[count++] = line
    }
    $1 in isKnown { next }
    { for (i = 0; i < count; i++) if ($1 ~ pattern[i]) next; print $2 ": " $1 }' |
  sort -u)

if [ -n "$outside" ]; then
  cat >&2 <<MESSAGE
Game code reaches past the platform:
$(sed 's/^/  /' <<<"$outside")
Game code (shell/, records/, screens/, quiz/) reaches
files, the clock, the random source and the output only through the platform
calls declared in platform/*.h, so that a replay with a fixed clock plays
the same game and a test sees every byte the game writes (PHILOSOPHY.md, "The
platform layer"). Call the platform instead. A part of the C++ library that
touches none of those may be added to tests/boundary/allowed_symbols.txt.
MESSAGE
  exit 1
fi
echo "every symbol the game needs is its own, a platform call or an allowed part of the C++ library"
