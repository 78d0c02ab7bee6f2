# Sourced by the desktop tests: a virtual X display of their own, the game
# in a window on it, and waits that follow the game's event log, never the
# wall clock, so that a busy machine makes a test slower but never wrong.
# The game and the display run in process groups of their own, killed when
# the test ends however it ends; neither holds the test's output open.
#   start_display WxH OUTDIR   sets DISPLAY, and SDL_AUDIODRIVER=dummy
#   start_game LOG ARGS...     starts the game logging to LOG; sets $game
#                              and, once its first frame is shown, $window
#   stop_game                  ends it (SIGTERM) and waits for it
#   wait_for PATTERN [COUNT]   until the log has COUNT lines (default 1)
#                              matching the extended regular expression
#   wait_game SECONDS          until the game's clock has run SECONDS on
#   game_time                  the game's clock as its log last told it
# A wait gives up, failing the test, only when the game has shown no sign
# of life for a long while (kept generous: the machine may be very busy).

patience=${ZORVIA_TEST_PATIENCE:-120}  # seconds without a new log line
fail() { echo "$(basename "$0" .sh): $*" >&2; exit 1; }

cleanup() {
  [ -n "${game:-}" ] && kill -TERM -- "-$game" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill -TERM -- "-$xvfb" 2>/dev/null
  return 0
}
trap cleanup EXIT

start_display() {
  # A number left by the last run would be read before Xvfb has emptied the
  # file for its own.
  rm -f "$2/display"
  setsid Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$2/display" </dev/null >"$2/xvfb.log" 2>&1 &
  xvfb=$!
  local number=""
  for _ in $(seq 300); do
    # Read once its line has ended: Xvfb writes the number and a newline.
    number=""
    IFS= read -r number <"$2/display" 2>/dev/null && [[ "$number" =~ ^[0-9]+$ ]] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  [[ "$number" =~ ^[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$2/xvfb.log")"
  export DISPLAY=":$number"
  export SDL_AUDIODRIVER=dummy
}

start_game() {
  log=$1
  shift
  rm -f "$log"
  game_err="$(dirname "$log")/game.log"
  # setsid makes the game the leader of a group of its own (a background
  # job of a script is never one already, so it runs the game itself).
  setsid "$zorvia" --log "$log" "$@" </dev/null >"$(dirname "$log")/game.out" 2>"$game_err" &
  game=$!
  wait_for '"type":"window","op":"first frame"'
  window=$(xdotool search --pid "$game" --name '^Zorvia$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] || fail "the window of $* is not on the display"
}

stop_game() {
  kill -TERM -- "-$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}

# The log's size changes with every line, the clock's every tenth of a
# second: a log that stays the same for $patience seconds is a game that
# has stopped.
lines_seen=0
since_change=$SECONDS
game_alive() {
  local now
  now=$( { wc -l <"$log"; } 2>/dev/null || echo 0)
  if [ "$now" != "$lines_seen" ]; then
    lines_seen=$now
    since_change=$SECONDS
  fi
  if ! kill -0 "$game" 2>/dev/null; then
    cat "$game_err" >&2
    fail "the game ended while waiting for $1"
  fi
  if [ $((SECONDS - since_change)) -gt "$patience" ]; then
    tail -n 20 "$log" >&2
    fail "the game's log stood still for $patience s while waiting for $1"
  fi
}

wait_for() {
  local pattern=$1 count=${2:-1} seen
  since_change=$SECONDS
  while :; do
    seen=$(grep -cE -- "$pattern" "$log" 2>/dev/null || true)
    [ "${seen:-0}" -ge "$count" ] && return 0
    game_alive "$count lines matching $pattern"
    sleep 0.05
  done
}

game_time() { tail -n1 "$log" 2>/dev/null | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p'; }

wait_game() {
  local until
  until=$(awk -v t="$(game_time)" -v s="$1" 'BEGIN { printf "%.3f", (t == "" ? 0 : t) + s }')
  since_change=$SECONDS
  while awk -v t="$(game_time)" -v u="$until" 'BEGIN { exit !(t == "" || t < u) }'; do
    game_alive "game time $until"
    sleep 0.05
  done
}
