# Sourced by the desktop tests: a virtual X display of their own, ended
# with the test, and the game's window found on it.
#   start_display WxH OUTDIR   sets DISPLAY, and SDL_AUDIODRIVER=dummy
#   find_window PID            prints the id of the game's window once it is
#                              open, or nothing if the game PID ends first or
#                              30 s pass

start_display() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2/display" 2>"$2/xvfb.log" &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null || true' EXIT
  for _ in $(seq 50); do [ -s "$2/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$2/display")"
  export SDL_AUDIODRIVER=dummy
}

find_window() {
  local found=""
  for _ in $(seq 300); do
    found=$(xdotool search --name '^Zorvia$' 2>/dev/null | head -n1 || true)
    [ -n "$found" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  echo "$found"
}
