#!/usr/bin/env bash
# Reaction at real window sizes, under Xvfb with a screen of the window's
# size: hover (pointer from one menu button to the next → the lit button on
# screen) and click (a right answer → the next question on screen), the
# game beside a bare SDL2 window that presents only a rectangle of the same
# size as the game's change, in the same run. XTest input; the pixels are
# read back from the X server (tests/bench/reaction_probe). Then the game's
# CPU while idle on each screen at 3840 × 2160, pointer on a button.
#   tests/bench/reaction.sh BUILD_DIR   (./bench runs it on build-measure)
# REACTION_SAMPLES sets the hover samples (default 41); REACTION_GAMES the
# games whose eleven right answers are the click samples (default 3).
# REACTION_SIZES picks window sizes (default "640x480 1920x1440 3840x2160").
set -euo pipefail
cd "$(dirname "$0")/../.."
source tests/support/xvfb.sh
build=${1:-build-measure}
cmake --build "$build" --target drabina drabina_bare_window drabina_reaction_probe >/dev/null
probe=$build/tests/drabina_reaction_probe bare=$build/tests/drabina_bare_window drawer=$build/drawer
samples=${REACTION_SAMPLES:-41} games=${REACTION_GAMES:-3}
# With cores to spare, the X server, the window and the probe each keep one
# of their own: moved between cores, the same run's medians varied by a
# quarter.
on_app= on_probe=
if [ "$(nproc)" -ge 4 ]; then on_app="taskset -c 2" on_probe="taskset -c 3"; fi
work=$(mktemp -d)
xvfb_pid= app_pid=
cleanup() {
  for pid in $app_pid $xvfb_pid; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Frame pixels: the first two menu buttons' centres, a patch of the second
# one's own rows, and the rectangles each change presents.
hover_from=(300 161) hover_to=(300 226) hover_watch=260,215,40,10 hover_rect=192,128,244,136
# Answer A, a patch of the question's second line where its numbers are, and
# one rectangle about as large as the six small ones a new question presents.
answer=(100 400) question_watch=95,336,60,10 question_rect=66,315,294,32

mkdir -p "$work/drawer/pytania"
cp -r "$drawer"/{drabina,fonts,grafika} "$work/drawer/"
cp tests/e2e/pytania/*.apl "$work/drawer/pytania/"

stop() {  # PID
  kill "$1" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
}
# The window of that name, at the screen's top left corner and size.
place() {  # NAME WIDTH HEIGHT
  local window
  window=$(timeout 10 xdotool search --sync --name "$1" | head -1)
  xdotool windowmove "$window" 0 0 windowsize "$window" "$2" "$3"
  sleep 1
  echo "$window"
}
# Clicks frame pixel X Y of a window filling the screen, scaled as the game scales.
click_at() {  # X Y
  local scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
  [ "$scale" -ge 1 ] || scale=1
  xdotool mousemove $(((width - 640 * scale) / 2 + $1 * scale)) $(((height - 480 * scale) / 2 + $2 * scale)) click 1
  sleep 0.5
}
median() { grep -v '^-' | sort -n | awk '{a[NR] = $1} END {if (NR) printf "%.2f", a[int((NR + 1) / 2)]; else printf "-"}'; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
idle_cpu() {  # PID: percent of one core over five seconds
  local before after
  before=$(cpu_ticks "$1")
  sleep 5
  after=$(cpu_ticks "$1")
  python3 -c "print('%.2f' % ((${after} - ${before}) * 100.0 / $(getconf CLK_TCK) / 5))"
}

rows=()
for size in ${REACTION_SIZES:-640x480 1920x1440 3840x2160}; do
  width=${size%x*} height=${size#*x}
  start_xvfb "$size"
  [ -z "$on_app" ] || taskset -pc 1 "$xvfb_pid" >/dev/null

  $on_app "$bare" "$width" "$height" "$hover_rect" &
  app_pid=$!
  window=$(place '^Bare$' "$width" "$height")
  bare_hover=$($on_probe "$probe" "$window" "$samples" move "${hover_from[@]}" "${hover_to[@]}" "$hover_watch" | median)
  stop "$app_pid"
  $on_app "$bare" "$width" "$height" "$question_rect" &
  app_pid=$!
  window=$(place '^Bare$' "$width" "$height")
  bare_click=$($on_probe "$probe" "$window" $((11 * games)) click "${answer[@]}" "$question_watch" | median)
  stop "$app_pid"

  $on_app "$work/drawer/drabina" >/dev/null 2>&1 &
  app_pid=$!
  window=$(place '^Drabina$' "$width" "$height")
  sleep 8  # the intro
  game_hover=$($on_probe "$probe" "$window" "$samples" move "${hover_from[@]}" "${hover_to[@]}" "$hover_watch" | median)
  if [ "$size" = 3840x2160 ]; then idle_menu=$(idle_cpu "$app_pid"); fi
  click_at 300 161
  if [ "$size" = 3840x2160 ]; then idle_name=$(idle_cpu "$app_pid"); fi
  xdotool type --delay 50 ala
  xdotool key Return
  sleep 0.5
  if [ "$size" = 3840x2160 ]; then idle_game=$(idle_cpu "$app_pid"); fi
  $on_probe "$probe" "$window" 11 click "${answer[@]}" "$question_watch" >"$work/clicks"
  for _ in $(seq 2 "$games"); do
    # The twelfth right answer wins; from the end screen, the menu and the next game.
    click_at 100 400
    click_at 320 240
    click_at 300 161
    xdotool type --delay 50 ala
    xdotool key Return
    sleep 0.5
    $on_probe "$probe" "$window" 11 click "${answer[@]}" "$question_watch" >>"$work/clicks"
  done
  game_click=$(median <"$work/clicks")
  if [ "$size" = 3840x2160 ]; then
    # One more right answer wins; then the end screen and the best results.
    click_at 100 400
    idle_end=$(idle_cpu "$app_pid")
    click_at 300 300
    click_at 300 290
    idle_best=$(idle_cpu "$app_pid")
  fi
  stop "$app_pid"
  app_pid=
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
  rows+=("$size $game_hover $bare_hover $game_click $bare_click")
done

ratio() { python3 -c "import sys; a, b = sys.argv[1:]; print('%.2f' % (float(a) / float(b)) if '-' not in (a, b) and float(b) > 0 else '-')" "$1" "$2"; }
echo
echo "Reaction, input to pixels in the X server (median ms), game beside a bare SDL2 window presenting the same rectangle"
printf '%-11s %11s %11s %7s %11s %11s %7s\n' window "hover game" "hover bare" ratio "click game" "click bare" ratio
for row in "${rows[@]}"; do
  read -r size gh bh gc bc <<<"$row"
  printf '%-11s %11s %11s %7s %11s %11s %7s\n' "$size" "$gh" "$bh" "$(ratio "$gh" "$bh")" "$gc" "$bc" "$(ratio "$gc" "$bc")"
done
[ -z "${idle_menu:-}" ] || echo "Idle CPU at 3840x2160 (% of a core): menu $idle_menu, name $idle_name, game $idle_game, end $idle_end, best $idle_best"
