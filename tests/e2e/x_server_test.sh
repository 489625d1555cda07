#!/usr/bin/env bash
# The real drabina in a real X server (Xvfb), played with real pointer
# clicks and key presses (xdotool): intro, menu, name, a whole game with
# questions whose answers the test knows, best results, quit. The window's
# pictures are compared with what drabina-replay draws for the same input,
# and the high score file byte for byte. Then a second start, closed with
# the window's close button during the intro: the close waits for the menu,
# which saves the table read back at the start and ends with code 0.
#   x_server_test.sh DRAWER SOURCE_DIR CLOSE_WINDOW_TOOL
set -euo pipefail
drawer_in=$1
here=$2/tests/e2e
close_window=$3
work=$(mktemp -d)
xvfb_pid= game_pid=
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  if [ -n "${E2E_KEEP:-}" ]; then echo "kept $work" >&2; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A drawer of the test's own, with the questions whose answers are all A.
mkdir -p "$work/drawer"
cp -r "$drawer_in"/{drabina,drabina-replay,fonts,grafika} "$work/drawer/"
mkdir "$work/drawer/pytania"
cp "$here"/pytania/*.apl "$work/drawer/pytania/"
mkdir "$work/expected" "$work/shots"

"$work/drawer/drabina-replay" --snap-dir "$work/expected" "$here/game.replay" >/dev/null ||
  fail "drabina-replay could not play the script"
rm -f "$work/drawer/higscore.dat"

display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -noreset -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool mousemove 0 0  # off the window, which opens in the middle: no button lit before the test moves

"$work/drawer/drabina" >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window"

# Waits for the program to draw, then saves the window as NAME.png.
shot() {
  sleep 0.5
  import -window "$window" "png:$work/shots/$1.png"
}
# Compares a region (WxH+X+Y) of a shot with the replay's frame.
same() {
  local name=$1 region=${2:-640x480+0+0} differing
  differing=$(compare -metric AE "$work/shots/$name.png[$region]" "$work/expected/$name.png[$region]" null: 2>&1) || true
  [ "$differing" = 0 ] || fail "$name: $differing pixels differ from the replay in $region"
  echo "ok: $name ($region)"
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

sleep 8  # the intro: 7.5 seconds of pauses
xdotool mousemove --window "$window" 300 160
shot menu_lit
same menu_lit

click 300 160
xdotool type --delay 50 alx
xdotool key BackSpace
xdotool type --delay 50 a
xdotool key ctrl+b
xdotool type --delay 50 ola
xdotool key alt+b super+b  # no letter: the platform's keymap gives another character
shot name
same name
xdotool key Return

shot game_start
same game_start 640x300+0+0  # name, ladder and helps; the question is the clock's draw
click 470 40
click 536 40
shot friend
same friend 161x101+440+140
for _ in $(seq 9); do click 150 400; done
shot game_level9
same game_level9 640x300+0+0
for _ in $(seq 3); do click 150 400; done
shot prize
same prize

click 300 300
click 300 290
shot best
same best
click 300 300
click 300 420
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || fail "drabina ended with code $?"
game_pid=

expected_table=$(printf 'ALA OLA\n12\n'; for _ in $(seq 9); do printf '             \n0\n'; done)
[ "$(cat "$work/drawer/higscore.dat")" = "$expected_table" ] || fail "higscore.dat: $(od -c "$work/drawer/higscore.dat" | head)"
cmp <(printf '%s\n' "$expected_table") "$work/drawer/higscore.dat" || fail "higscore.dat differs byte for byte"
[ ! -s "$work/output.txt" ] || fail "unexpected output: $(cat "$work/output.txt")"
echo "ok: a whole game, and the table written at the end"

rm "$work/drawer/higscore.dat.new" 2>/dev/null || true
touch -d '2001-01-01' "$work/drawer/higscore.dat"
"$work/drawer/drabina" >"$work/output.txt" 2>&1 &
game_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Drabina$' | head -1) || fail "no window the second time"
sleep 1
"$close_window" "$window"
for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
wait "$game_pid" || fail "drabina ended with code $? after the close button"
game_pid=
cmp <(printf '%s\n' "$expected_table") "$work/drawer/higscore.dat" || fail "the table did not survive a second run"
[ "$(find "$work/drawer/higscore.dat" -newermt '2001-01-02')" ] || fail "the close button did not save the table"
echo "ok: the close button, during the intro"
echo "2 passed, 0 failed"
