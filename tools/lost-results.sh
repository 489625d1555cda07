#!/usr/bin/env bash
# Copies of the game saving at once: how many results are lost. Each round
# starts COPIES copies of drabina-replay on one drawer at the same moment,
# each playing one game under a name of its own, lost on its first question,
# then quitting (a save at the end screen and one at shutdown); the table's
# rows start below every result, so every result should be kept. Prints the
# results lost of all played.
#   tools/lost-results.sh [REPLAY] [COPIES] [ROUNDS]
# REPLAY is a drabina-replay (build/drawer/drabina-replay by default); its
# drawer's fonts and pictures are used, with the test questions, whose right
# answer is A on the first question.
set -euo pipefail
cd "$(dirname "$0")/.."
replay=$(realpath "${1:-build/drawer/drabina-replay}")
copies=${2:-4}
rounds=${3:-10}
((copies <= 24)) || { echo "at most 24 copies: one letter of a name each" >&2; exit 2; }
drawer=$(dirname "$replay")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

letters=abcdefghijklmnoprstuwxyz  # the letters a name takes
lost=0
for ((round = 0; round < rounds; round++)); do
  rm -rf "$work/drawer"
  mkdir -p "$work/drawer/pytania"
  ln -s "$drawer/fonts" "$drawer/grafika" "$work/drawer/"
  cp tests/fixtures/questions/*.apl "$work/drawer/pytania/"
  for ((row = 0; row < 10; row++)); do printf '             \n-1\n'; done >"$work/drawer/higscore.dat"
  pids=()
  for ((copy = 0; copy < copies; copy++)); do
    letter=${letters:copy:1}
    printf 'click 300 160\nkey p\nkey %s\nkey 13\nclick 400 400\nclick 320 240\nclose\n' "$letter" >"$work/$copy.replay"
    "$replay" --progdir "$work/drawer" "$work/$copy.replay" >/dev/null 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || { echo "a copy failed" >&2; exit 1; }; done
  kept=$(grep -c '^P[A-Z]$' "$work/drawer/higscore.dat" || true)
  lost=$((lost + copies - kept))
done
echo "$lost of $((copies * rounds)) results lost: $copies copies saving at once, $rounds rounds"
