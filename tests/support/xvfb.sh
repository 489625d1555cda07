# Sourced by the scripts that play the game in an X server:
#   start_xvfb WIDTHxHEIGHT
# starts Xvfb on a display it picks itself and tells once it accepts
# connections (-displayfd), so scripts running at once never meet; exports
# DISPLAY and sets xvfb_pid for the caller's clean-up. Fails when the
# server does not start.
start_xvfb() {
  local answer display=
  answer=$(mktemp -d)
  mkfifo "$answer/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -noreset -nolisten tcp 3>"$answer/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  read -r -t 30 display <"$answer/display" || true
  rm -rf "$answer"
  [ -n "$display" ] || return 1
  export DISPLAY=":$display"
}
