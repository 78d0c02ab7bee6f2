#!/usr/bin/env bash
# The desktop window on a virtual screen of 1280 x 800 with no window
# manager: --fullscreen fills the screen; a window asked for larger than the
# screen opens as large as fits, keeping its shape; one that fits opens as
# asked. Then the keyboard plays in a real window: Tab to the play button,
# Space presses it, level select opens; Tab and Space pick the first
# experiment. --mute starts it with the sound switch off.
#   usage: window_keys.sh ZORVIA OUTDIR
set -euo pipefail
zorvia=$1
out=$2
mkdir -p "$out"

. "$(dirname "$0")/virtual_display.sh"
start_display 1280x800 "$out"

fail() { echo "window_keys: $*" >&2; exit 1; }

# Starts the game with ARGS and waits for its window; sets $game and $window.
open_window() {
  "$zorvia" "$@" 2>"$out/game.log" &
  game=$!
  window=$(find_window $game)
  [ -n "$window" ] || { cat "$out/game.log" >&2; fail "the window did not open for $*"; }
}
close_window() {
  kill $game 2>/dev/null || true
  wait $game 2>/dev/null || true
}
# The window's size, as WIDTHxHEIGHT, once it has settled.
window_size() {
  sleep 0.5
  xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'
}

for case in "--fullscreen:1280x800" "--window 3000x2000:1200x800" "--window 2000x700:1280x448" \
            "--window 800x600:800x600"; do
  args=${case%%:*} expected=${case##*:}
  # shellcheck disable=SC2086
  open_window $args
  size=$(window_size)
  close_window
  [ "$size" = "$expected" ] || fail "$args opened at $size, not $expected"
done

log="$out/session.jsonl"
rm -f "$log"
open_window --window 1024x768 --mute --log "$log"
wait_for() {
  for _ in $(seq 300); do
    grep -qE -- "$1" "$log" 2>/dev/null && return 0
    sleep 0.1
  done
  cat "$log" >&2
  fail "no log line matching $1 after 30 s"
}
wait_for '"type":"scene","class":"MainScreen"'
xdotool windowfocus --sync "$window" 2>/dev/null || true
sleep 0.5
xdotool key --window "$window" Tab
sleep 0.2
xdotool key --window "$window" space
wait_for '"type":"scene","class":"LevelScene"'
sleep 2
xdotool key --window "$window" Tab
sleep 0.2
xdotool key --window "$window" Return
wait_for '"type":"scene","class":"Level10"'
close_window
python3 - "$log" <<'EOF'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1])]
volumes = [e["value"] for e in events if e["type"] == "music" and e.get("op") == "volume"]
if not volumes or volumes[0] != 0:
    sys.exit("window_keys: --mute did not start with the music at volume 0: %s" % volumes)
# The launch's end, which the bench times: one line, once the title is built
# and its first frame drawn.
shown = [i for i, e in enumerate(events) if e["type"] == "window" and e.get("op") == "first frame"]
title = [i for i, e in enumerate(events) if e["type"] == "scene" and e.get("class") == "MainScreen"]
if len(shown) != 1 or not title or shown[0] < title[0] or events[shown[0]]["frame"] != 1:
    sys.exit("window_keys: the first frame's line is not the one after the title's first frame: %s" % shown)
EOF
echo "window_keys: ok"
