#!/usr/bin/env bash
# The real drabina in a real X server (Xvfb), played with real pointer
# clicks and key presses (xdotool): intro, menu, name, a whole game with
# questions whose answers the test knows, best results, then the window
# resized to 1280 × 960 and clicked where a button shows, quit. The window's
# pictures are compared with what drabina-replay draws for the same input,
# each polled until it shows or a deadline passes, and the high score file
# byte for byte. Then a second start, closed with
# the window's close button during the intro: the close waits for the menu,
# which saves the table read back at the start and ends with code 0. Last,
# a game with keys alone under --keyboard: its pictures are those of
# drabina-replay --keyboard but for the focus ring, which shows over them.
# A game that does not end in time fails the test and is ended by its id.
#   x_server_test.sh DRAWER SOURCE_DIR CLOSE_WINDOW_TOOL
set -euo pipefail
drawer_in=$1
here=$2/tests/e2e
close_window=$3
work=$(mktemp -d)
xvfb_pid= game_pid=
# Ends a process of ours by its id: politely, then for good.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 20); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
}
cleanup() {
  [ -n "$game_pid" ] && stop "$game_pid"
  [ -n "$xvfb_pid" ] && stop "$xvfb_pid"
  if [ -n "${E2E_KEEP:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Waits up to SECONDS for the game to end, then gives its exit status; a
# game still running fails the test (and the clean-up ends it).
ended() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "drabina still runs $1 s after $2"
    sleep 0.1
  done
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" = 0 ] || fail "drabina ended with code $status after $2"
}

# A drawer of the test's own, with the questions whose answers are all A.
mkdir -p "$work/drawer"
cp -r "$drawer_in"/{drabina,drabina-replay,fonts,grafika} "$work/drawer/"
mkdir "$work/drawer/pytania"
cp "$here"/pytania/*.apl "$work/drawer/pytania/"
mkdir "$work/expected" "$work/shots"

"$work/drawer/drabina-replay" --snap-dir "$work/expected" "$here/game.replay" >/dev/null ||
  fail "drabina-replay could not play the script"
rm -f "$work/drawer/higscore.dat"
"$work/drawer/drabina-replay" --keyboard --snap-dir "$work/expected" "$here/keyboard.replay" >/dev/null ||
  fail "drabina-replay --keyboard could not play the script"
rm -f "$work/drawer/higscore.dat"

source "$here/../support/xvfb.sh"
start_xvfb 1600x1200 || fail "the X server did not start"
xdotool mousemove 0 0  # off the window, which opens in the middle: no button lit before the test moves

"$work/drawer/drabina" >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window"

# The window's size, and how many of its pixels a frame's pixel covers.
window_size=640x480 scale=1
# Saves the window as NAME.png until a region (WxH+X+Y) of it, taken back to
# the frame's size, is the replay's frame EXPECTED (NAME by default), or
# SECONDS (10 by default) have passed.
await() {
  local name=$1 region=${2:-640x480+0+0} expected=${3:-$1} seconds=${4:-10}
  local shot="$work/shots/$name.png" deadline=$((SECONDS + seconds)) differing="no picture"
  for (( ; ; )); do
    if import -window "$window" "png:$shot" 2>/dev/null; then
      if [ "$(identify -format %wx%h "$shot")" = "$window_size" ]; then
        convert "$shot" -sample 640x480 "png:$shot"
        differing=$(compare -metric AE "$shot[$region]" "$work/expected/$expected.png[$region]" null: 2>&1) || true
        [ "$differing" = 0 ] && break
      else
        differing="a window of $(identify -format %wx%h "$shot")"
      fi
    fi
    [ "$SECONDS" -lt "$deadline" ] || fail "$name: after $seconds s, $differing pixels differ from the replay in $region"
    sleep 0.1
  done
  echo "ok: $name ($region)"
}
# A click at a place of the frame, wherever the window shows it.
click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1; }

# The pointer rests on the first button through the intro (7.5 seconds of
# pauses); the menu lights it once it starts.
xdotool mousemove --window "$window" 300 160
await menu_lit 640x480+0+0 menu_lit 30

click 300 160
xdotool type --delay 50 alx
xdotool key BackSpace
xdotool type --delay 50 a
xdotool key ctrl+b
xdotool type --delay 50 ola
xdotool key alt+b super+b  # no letter: the platform's keymap gives another character
await name
xdotool key Return

await game_start 640x300+0+0  # name, ladder and helps; the question is the clock's draw
click 470 40
click 536 40
await friend 161x101+440+140
for _ in $(seq 9); do click 150 400; done
await game_level9 640x300+0+0
for _ in $(seq 3); do click 150 400; done
await prize

click 300 300
click 300 290
await best
click 300 300

# Twice the size: every frame pixel a 2 × 2 block, and the pointer mapped
# back, so a click on the best results button of the large window leads
# there. The pointer waits outside the window meanwhile, so that no other
# button lights.
xdotool mousemove 1590 1190
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 1280 960
window_size=1280x960 scale=2
await menu_back
click 300 290
await best_again
click 300 300
click 300 420
ended 10 "the quit button"

expected_table=$(printf 'ALA OLA\n12\n'; for _ in $(seq 9); do printf '             \n0\n'; done)
[ "$(cat "$work/drawer/higscore.dat")" = "$expected_table" ] || fail "higscore.dat: $(od -c "$work/drawer/higscore.dat" | head)"
cmp <(printf '%s\n' "$expected_table") "$work/drawer/higscore.dat" || fail "higscore.dat differs byte for byte"
[ ! -s "$work/output.txt" ] || fail "unexpected output: $(cat "$work/output.txt")"
echo "ok: a whole game, and the table written at the end"

touch -d '2001-01-01' "$work/drawer/higscore.dat"
"$work/drawer/drabina" >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window the second time"
sleep 1
"$close_window" "$window"
ended 20 "the close button"  # the close waits for the intro's end
cmp <(printf '%s\n' "$expected_table") "$work/drawer/higscore.dat" || fail "the table did not survive a second run"
[ "$(find "$work/drawer/higscore.dat" -newermt '2001-01-02')" ] || fail "the close button did not save the table"
echo "ok: the close button, during the intro"

# Keys alone. The ring lies three pixels around the focused control, inside
# it at the window's edge, so each picture is compared where no ring is.
rm -f "$work/drawer/higscore.dat"
"$work/drawer/drabina" --keyboard >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window for keyboard play"
window_size=640x480 scale=1
# The keys go to the window with the focus, which the window of the game
# before took with it; the pointer rests in its corner, off every button.
xdotool mousemove --window "$window" 635 475
xdotool windowfocus --sync "$window"
keys() { xdotool key --delay 50 "$@"; }
# Keys typed during the intro would find nothing to act on: the menu first.
await keys_menu 640x280+0+200 keys_menu 30
keys Return o l a Return
await keys_game 640x300+0+0 keys_game
keys 5 t
await keys_friend 161x101+440+140 keys_friend
keys a a a a a a a a a a a a
await keys_prize 620x440+10+20 keys_prize
ring=$(convert "$work/shots/keys_prize.png" -crop 1x1+320+1 -format '%[hex:p{0,0}]' info:)
[ "$ring" = FFD400 ] || fail "no focus ring over the prize's picture: $ring at (320, 1)"
echo "ok: the focus ring shows over the picture"
keys Escape Tab Return
await keys_best 620x440+10+20 keys_best
keys Escape Tab Tab Tab Return
ended 10 "Koniec chosen with keys"
expected_keys=$(printf 'OLA\n12\n'; for _ in $(seq 9); do printf '             \n0\n'; done)
[ "$(cat "$work/drawer/higscore.dat")" = "$expected_keys" ] || fail "higscore.dat after keys: $(od -c "$work/drawer/higscore.dat" | head)"
[ ! -s "$work/output.txt" ] || fail "unexpected output: $(cat "$work/output.txt")"
echo "ok: a whole game with keys alone"
echo "3 passed, 0 failed"
