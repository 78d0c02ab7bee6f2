#!/usr/bin/env bash
# "Wrong_tap.wav": a gentle, low "boo-boop" falling a third; not a buzzer.
# usage: wrong_tap.sh OUT.wav
. "$(dirname "$0")/lib.sh"

boop() { # FILE LENGTH FROM TO: a soft rounded note sliding down a little
  sx -n "${FMT[@]}" "$scratch/s.wav" synth "$2" sine "$3:$4"
  sx -n "${FMT[@]}" "$scratch/t.wav" synth "$2" triangle "$(calc "$3 * 2"):$(calc "$4 * 2")"
  sx -m -v 1 "$scratch/s.wav" -v 0.25 "$scratch/t.wav" "$1" lowpass 1800 fade q 0.015 "$2" "$(calc "$2 * 0.6")"
}
boop "$scratch/one.wav" 0.16 392 370
boop "$scratch/two.wav" 0.32 311 262
sx "$scratch/two.wav" "$scratch/two_late.wav" pad 0.15 0
sx -m -v 1 "$scratch/one.wav" -v 1 "$scratch/two_late.wav" "$1" gain -n -5 fade q 0.002 0 0.05
