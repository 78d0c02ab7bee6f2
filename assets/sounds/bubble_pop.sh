#!/usr/bin/env bash
# A soap bubble popping on the title screen: a soft, short "plop", a round
# note springing upwards as it dies away, with a breath of air at the burst
# and a tiny droplet after it. About 0.2 s.
# usage: bubble_pop.sh OUT.wav   (the build encodes it to "bullet.mp3")
. "$(dirname "$0")/lib.sh"

# the plop: a sine rising quickly from low to mid, gone within a tenth of a second
sx -n "${FMT[@]}" "$scratch/plop.wav" synth 0.11 sine 260/980 fade q 0.003 0.11 0.09
# the burst: a whisper of band-limited noise
sx -n "${FMT[@]}" "$scratch/air.wav" synth 0.03 pinknoise highpass 1200 lowpass 5000 fade q 0.001 0.03 0.028
# a droplet: a tiny higher blip just after
sx -n "${FMT[@]}" "$scratch/drop.wav" synth 0.045 sine 1300/2100 fade q 0.002 0.045 0.04 pad 0.075 0
sx -m -v 1 "$scratch/plop.wav" -v 0.25 "$scratch/air.wav" -v 0.3 "$scratch/drop.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" lowpass 4000 pad 0 0.06 gain -n -5 fade q 0.001 0.18 0.05
