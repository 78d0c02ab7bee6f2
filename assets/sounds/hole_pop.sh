#!/usr/bin/env bash
# "holeSFX.mp3": something pushed through a tight hole in plastic: a short
# rubbery squeak, then a soft "pok" as it goes through. About 0.35 s.
# usage: hole_pop.sh OUT.wav   (the build encodes it to "holeSFX.mp3")
. "$(dirname "$0")/lib.sh"

# the squeak: a wobbling tone sliding up
sx -n "${FMT[@]}" "$scratch/squeak.wav" synth 0.13 sine 620:1040 tremolo 45 50 fade q 0.01 0.13 0.04
# the pok: a low tone dropping fast, with a breath of noise on its front
sx -n "${FMT[@]}" "$scratch/pok.wav" synth 0.12 sine 340:120 fade q 0.002 0.12 0.1 pad 0.13 0
sx -n "${FMT[@]}" "$scratch/tick.wav" synth 0.02 pinknoise sinc 800-3500 fade q 0.001 0.02 0.018 pad 0.13 0
sx -m -v 0.6 "$scratch/squeak.wav" -v 1 "$scratch/pok.wav" -v 0.3 "$scratch/tick.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" lowpass 4000 pad 0 0.08 gain -n -6 fade q 0.002 0.33 0.05
