#!/usr/bin/env bash
# "Button Tap.wav": a light, woody click for every button.
# usage: button_tap.sh OUT.wav
. "$(dirname "$0")/lib.sh"

# a short falling blip for the body of the click, and a tiny tick of noise on top
sx -n "${FMT[@]}" "$scratch/body.wav" synth 0.07 sine 1500:700 fade q 0.002 0.07 0.06
sx -n "${FMT[@]}" "$scratch/tick.wav" synth 0.012 pinknoise highpass 2500 fade q 0.001 0.012 0.01 pad 0 0.058
sx -m -v 1 "$scratch/body.wav" -v 0.5 "$scratch/tick.wav" "$1" gain -n -6 fade q 0.001 0.07 0.01
