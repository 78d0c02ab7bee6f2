#!/usr/bin/env bash
# "Correct_tap.wav": a bright two-note chime (E6 then B6) for a good drop.
# usage: correct_tap.sh OUT.wav
. "$(dirname "$0")/lib.sh"

bell "$scratch/e.wav" 0.6 1318.51
bell "$scratch/b.wav" 0.8 1975.53
sx "$scratch/b.wav" "$scratch/b_late.wav" pad 0.11 0
sx -m -v 1 "$scratch/e.wav" -v 0.9 "$scratch/b_late.wav" "$scratch/both.wav"
# a little room, with time for it to ring out (the fade needs its end given
# explicitly: after reverb sox misjudges the length)
sx "$scratch/both.wav" "$1" reverb 25 50 40 pad 0 0.12 gain -n -4 fade q 0.002 1.03 0.2
