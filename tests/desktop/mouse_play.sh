#!/usr/bin/env bash
# Plays the game in a real desktop window with a mouse: a virtual X display,
# the pointer moved and pressed by xdotool in real time, and the session's
# event log checked afterwards. From the title screen through the safety
# notice to level select, along the row to the tornado, through every step
# of it; then out by the settings panel, level select's home button, the
# back key and the exit dialog's yes, which ends the program.
#   usage: mouse_play.sh ZORVIA OUTDIR
set -euo pipefail
zorvia=$1
out=$2
mkdir -p "$out"
log="$out/session.jsonl"
rm -f "$log"

. "$(dirname "$0")/virtual_display.sh"
start_display 1280x1024 "$out"

"$zorvia" --window 1024x768 --log "$log" 2>"$out/game.log" &
game=$!
window=$(find_window $game)
[ -n "$window" ] || { echo "mouse_play: the window did not open" >&2; cat "$out/game.log" >&2; exit 1; }

# Waits until the session's log holds COUNT lines (default 1) matching the
# extended regular expression PATTERN: the game has got that far, however
# fast or slow it runs. The sleeps that remain are the game's own durations
# (a fade, a slide-in, a pause after a drop), counted from such an event.
wait_for() {
  local pattern=$1 count=${2:-1} seen
  for _ in $(seq 300); do
    seen=$(grep -cE -- "$pattern" "$log" 2>/dev/null || true)
    [ "${seen:-0}" -ge "$count" ] && return 0
    sleep 0.1
  done
  echo "mouse_play: no $count log lines matching $pattern after 30 s; the log:" >&2
  cat "$log" >&2
  exit 1
}
scene() { echo "\"type\":\"scene\",\"class\":\"$1\""; }
paused='"type":"director","op":"pause"'
resumed='"type":"director","op":"resume"'
correct='"file":"Correct_tap.wav"'
tap='"file":"Button Tap.wav"'

# Window pixels, origin top-left: x as in the design space, y = 768 - y.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { at "$1" "$2"; sleep 0.05; xdotool mousedown 1; sleep 0.05; xdotool mouseup 1; }
drag() {
  at "$1" "$2"; sleep 0.05; xdotool mousedown 1
  for i in $(seq 1 20); do
    at $(( $1 + ($3 - $1) * i / 20 )) $(( $2 + ($4 - $2) * i / 20 )); sleep 0.03
  done
  sleep 0.05; xdotool mouseup 1
}

wait_for "$(scene MainScreen)"
sleep 0.5              # the window shown and taking input
click 512 538          # play: the safety notice, then level select
wait_for "$(scene LevelScene)"
sleep 1.3              # the fade (1 s)
for _ in 1 2 3 4 5; do drag 990 384 90 384; sleep 0.2; done
drag 700 384 107 384   # the row scrolled to the tornado
sleep 0.5
click 512 384          # pick it: it opens a second later
wait_for "$(scene Level4)"
sleep 0.3
click 300 468          # the detail screen starts play and opens the intro popup
wait_for "$paused" 2
click 512 384          # the intro popup closes
wait_for "$resumed" 2
sleep 3.5              # the items slide onto the shelf (3 s)
drag 702 528 512 408   # the full bottle onto the table
wait_for "$correct" 1
sleep 1.3              # the pause after a drop (1 s)
drag 512 588 512 294   # the nozzle onto its neck
wait_for "$correct" 2
sleep 1.3
drag 302 528 512 180   # the empty bottle on top
wait_for "$correct" 3
sleep 5.5              # the pause (5 s)
click 512 290          # the arrow turns the bottles
wait_for "$tap" 9      # its tap, after those of play, the thumbnail, the detail screen (2), the intro and three picks
sleep 12.6             # the turn (12.1 s)
click 512 294          # the neck: the tornado, and the finale
wait_for "$paused" 3   # the explanation popup opens
click 512 384          # the explanation closes
wait_for "$resumed" 3
sleep 0.7              # the settings panel folds out
click 978 158          # its level-select button
wait_for "$(scene LevelScene)" 2
sleep 1.3              # the fade (1 s)
click 46 58            # level select's home button
wait_for "$(scene MainScreen)" 2
sleep 1.3
xdotool key --window "$window" Escape   # the exit dialog
sleep 0.8              # its slide-in (0.3 s)
click 748 508          # yes: the program ends 2 s later
for _ in $(seq 60); do kill -0 $game 2>/dev/null || break; sleep 0.1; done
if kill -0 $game 2>/dev/null; then
  kill $game; echo "mouse_play: the exit dialog's yes did not end the program" >&2; exit 1
fi
wait $game

python3 - "$log" <<'PY'
import json, sys
events = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
effects = [e["file"] for e in events if e["type"] == "effect"]
scenes = [e["class"] for e in events if e["type"] == "scene"]
hosts = [e["method"] for e in events if e["type"] == "host"]
problems = []
if effects.count("Correct_tap.wav") != 4: problems.append("expected four correct drops and taps: %r" % effects)
if "Wrong_tap.wav" in effects: problems.append("a drop went wrong: %r" % effects)
if "wtrSFx.mp3" not in effects: problems.append("the water never ran")
if scenes != ["MainScreen", "LevelScene", "Level4", "LevelScene", "MainScreen"]:
    problems.append("did not go title, level select, tornado, level select, title: %r" % scenes)
if hosts != ["getInstance"]: problems.append("the exit was not handed to the host: %r" % hosts)
if problems:
    print("mouse_play: " + "\n  ".join(problems), file=sys.stderr)
    sys.exit(1)
PY
