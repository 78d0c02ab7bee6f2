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

. "$(dirname "$0")/session.sh"
start_display 1280x800 "$out"
log="$out/session.jsonl"

# A display named that does not answer: no window is status 3, never a game
# drawn where no one sees it (bounded by --frames, in case it runs anyway).
unused=90
while [ -e "/tmp/.X11-unix/X$unused" ]; do unused=$((unused + 1)); done
status=0
DISPLAY=":$unused" "$zorvia" --mute --frames 300 </dev/null >/dev/null 2>"$out/no_display.log" || status=$?
[ "$status" = 3 ] || fail "with DISPLAY=:$unused the game exited with $status, not 3 (no display)"
grep -q "no display can be reached" "$out/no_display.log" || fail "no line says the display cannot be reached"

# The window's size, as WIDTHxHEIGHT, once it is EXPECTED or, failing that,
# as it stands a second of the game's after its first frame.
window_size() {
  local size until
  until=$(awk -v t="$(game_time)" 'BEGIN { printf "%.3f", t + 1 }')
  while :; do
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
    [ "$size" = "$1" ] && break
    awk -v t="$(game_time)" -v u="$until" 'BEGIN { exit !(t >= u) }' && break
    game_alive "the window's size"
    sleep 0.05
  done
  echo "$size"
}

for case in "--fullscreen:1280x800" "--window 3000x2000:1200x800" "--window 2000x700:1280x448" \
            "--window 800x600:800x600"; do
  args=${case%%:*} expected=${case##*:}
  # shellcheck disable=SC2086
  start_game "$log" $args
  size=$(window_size "$expected")
  stop_game
  [ "$size" = "$expected" ] || fail "$args opened at $size, not $expected"
done

# No audio device: the game plays silently, and its log says so.
SDL_AUDIODRIVER=none start_game "$log" --window 640x480
stop_game
grep -E '"level":"warning"' "$log" | grep -q 'no audio device' || fail "no warning in the log of the missing audio device"

start_game "$log" --window 1024x768 --mute
wait_for '"type":"scene","class":"MainScreen"'
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_game 0.5
xdotool key --window "$window" Tab
wait_game 0.2
xdotool key --window "$window" space
wait_for '"type":"scene","class":"LevelScene"'
wait_game 2
xdotool key --window "$window" Tab
wait_game 0.2
xdotool key --window "$window" Return
wait_for '"type":"scene","class":"Level10"'
stop_game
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
