#!/usr/bin/env bash
# "lighter.mp3": a long-reach lighter lit by a grown-up: the soft click of its
# trigger, two tiny spark ticks, then the gentle "fwoof" of a calm flame
# catching, a warm breath of low noise that swells a little and dies away.
# About 1.1 s, nothing sharp.
# usage: lighter_flame.sh OUT.wav   (the build encodes it to "lighter.mp3")
. "$(dirname "$0")/lib.sh"

# the trigger: a short, muted woody click
sx -n "${FMT[@]}" "$scratch/click.wav" synth 0.05 sine 900:420 fade q 0.002 0.05 0.04
# the sparks: two tiny ticks of bright noise, a moment apart
sx -n "${FMT[@]}" "$scratch/tick.wav" synth 0.012 pinknoise highpass 3000 lowpass 7000 fade q 0.001 0.012 0.01
sx "$scratch/tick.wav" "$scratch/tick1.wav" pad 0.06 0
sx "$scratch/tick.wav" "$scratch/tick2.wav" pad 0.11 0
# the flame: brown noise through a band that opens as it catches, swelling
# in over a fifth of a second and fading out slowly
sx -n "${FMT[@]}" "$scratch/flame.wav" synth 0.9 brownnoise \
  sinc 120-1400 tremolo 7 20 fade q 0.18 0.9 0.6 pad 0.14 0
# a faint low hum under it, the flame's warmth
sx -n "${FMT[@]}" "$scratch/hum.wav" synth 0.8 sine 110:95 lowpass 400 fade h 0.2 0.8 0.5 pad 0.18 0
sx -m -v 0.6 "$scratch/click.wav" -v 0.35 "$scratch/tick1.wav" -v 0.3 "$scratch/tick2.wav" \
  -v 1 "$scratch/flame.wav" -v 0.25 "$scratch/hum.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" lowpass 3500 trim 0 1.1 gain -n -6 fade q 0.002 1.1 0.3
