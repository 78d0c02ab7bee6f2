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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$out/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$out/display")"
export SDL_AUDIODRIVER=dummy

"$zorvia" --window 1024x768 --log "$log" 2>"$out/game.log" &
game=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Zorvia$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "mouse_play: the window did not open" >&2; cat "$out/game.log" >&2; exit 1; }
sleep 1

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

click 512 538          # play: the safety notice, then level select
sleep 5                # the notice (3 s) and the fade (1 s)
for _ in 1 2 3 4 5; do drag 990 384 90 384; sleep 0.2; done
drag 700 384 107 384   # the row scrolled to the tornado
sleep 0.5
click 512 384          # pick it: it opens a second later
sleep 2
click 300 468          # the detail screen starts play
sleep 0.5
click 512 384          # the intro popup closes
sleep 4.5              # the items slide onto the shelf (3 s)
drag 702 528 512 408   # the full bottle onto the table
sleep 2                # the pause after a drop (1 s)
drag 512 588 512 294   # the nozzle onto its neck
sleep 2
drag 302 528 512 180   # the empty bottle on top
sleep 6.5              # the pause (5 s)
click 512 290          # the arrow turns the bottles
sleep 13.5             # the turn (12.1 s)
click 512 294          # the neck: the tornado
sleep 10               # the finale (8 s)
click 512 384          # the explanation closes
sleep 0.5
click 978 158          # the settings panel's level-select button (folded out at the end)
sleep 1.8              # the fade (1 s)
click 46 58            # level select's home button
sleep 1.8
xdotool key --window "$window" Escape   # the exit dialog
sleep 0.8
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
