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

. "$(dirname "$0")/session.sh"
start_display 1280x1024 "$out"
start_game "$log" --window 1024x768

scene() { echo "\"type\":\"scene\",\"class\":\"$1\""; }
paused='"type":"director","op":"pause"'
resumed='"type":"director","op":"resume"'
correct='"file":"Correct_tap.wav"'
tap='"file":"Button Tap.wav"'

# Window pixels, origin top-left: x as in the design space, y = 768 - y.
# A press and its release are a few of the game's frames apart, so that
# they never land in one frame however busy the machine is.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
click() { at "$1" "$2"; wait_game 0.05; xdotool mousedown 1; wait_game 0.05; xdotool mouseup 1; }
# A drag held still at its end for HOLD seconds (default 0.1) before it lets
# go. Where it ends does not hang on how fast its moves come; held longer
# than the tenth of a second over which level select's row measures a
# finger's speed, it lets go at rest, and the row springs to the thumbnail
# nearest where the finger left it rather than as far as a flick flings it.
drag() {
  local moves=()
  for i in $(seq 1 20); do
    moves+=(mousemove --window "$window" $(( $1 + ($3 - $1) * i / 20 )) $(( $2 + ($4 - $2) * i / 20 )) sleep 0.016)
  done
  at "$1" "$2"; wait_game 0.05; xdotool mousedown 1 "${moves[@]}"
  wait_game "${5:-0.1}"; xdotool mouseup 1
}

wait_for "$(scene MainScreen)"
click 512 538          # play: the safety notice, then level select
wait_for "$(scene LevelScene)"
wait_game 1.3          # the fade (1 s)
# Seven slow drags, each let come to rest, bring the tornado's thumbnail to
# the middle: the row springs on to the thumbnail nearest where each leaves
# it, two on from the row's start and then one a drag.
for _ in 1 2 3 4 5 6 7; do drag 990 384 90 384 0.3; wait_game 1.5; done
click 512 384          # pick it: it opens a second later
wait_for "$(scene Level4)"
wait_game 0.3
click 300 468          # the detail screen starts play and opens the intro popup
wait_for "$paused" 2
click 512 384          # the intro popup closes
wait_for "$resumed" 2
wait_game 3.5          # the items slide onto the shelf (3 s)
drag 702 528 512 408   # the full bottle onto the table
wait_for "$correct" 1
wait_game 1.3          # the pause after a drop (1 s)
drag 512 588 512 294   # the nozzle onto its neck
wait_for "$correct" 2
wait_game 1.3
drag 302 528 512 180   # the empty bottle on top
wait_for "$correct" 3
wait_game 5.5          # the pause (5 s)
click 512 290          # the arrow turns the bottles
wait_for "$tap" 9      # its tap, after those of play, the thumbnail, the detail screen (2), the intro and three picks
wait_game 12.6         # the turn (12.1 s)
click 512 294          # the neck: the tornado, and the finale
wait_for "$paused" 3   # the explanation popup opens
click 512 384          # the explanation closes
wait_for "$resumed" 3
wait_game 0.7          # the settings panel folds out
click 978 158          # its level-select button
wait_for "$(scene LevelScene)" 2
wait_game 1.3          # the fade (1 s)
click 46 58            # level select's home button
wait_for "$(scene MainScreen)" 2
wait_game 1.3
xdotool key --window "$window" Escape   # the exit dialog
wait_game 0.8          # its slide-in (0.3 s)
click 748 508          # yes: the program ends 2 s later
# The game's own end: the log stops there, so the wait is for the process.
for _ in $(seq "$patience"); do kill -0 "$game" 2>/dev/null || break; sleep 1; done
kill -0 "$game" 2>/dev/null && fail "the exit dialog's yes did not end the program"
wait "$game"
game=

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
