# Sourced by the scripts that play the game in an X server:
#   start_xvfb WIDTHxHEIGHT FIRST_DISPLAY
# starts Xvfb on the first free display from FIRST_DISPLAY on (scripts that
# may run at once start from different numbers), exports DISPLAY, sets
# xvfb_pid for the caller's clean-up, and waits until the server answers;
# fails when it does not.
start_xvfb() {
  local display=$2
  while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "${1}x24" -noreset -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$display"
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
