#!/usr/bin/env bash
# "powder pour 2.mp3": dry powder tipped off a spoon: a soft sandy hiss that
# flutters as the grains slide, with tiny ticks of grains landing. About 0.9 s.
# usage: powder_pour.sh OUT.wav   (the build encodes it to "powder pour 2.mp3")
. "$(dirname "$0")/lib.sh"

len=0.9
# the slide: high, band-limited noise, fluttering unevenly
sx -n "${FMT[@]}" "$scratch/hiss.wav" synth "$len" whitenoise \
  highpass 2200 lowpass 7000 tremolo 21 55 tremolo 7.5 35 fade q 0.04 "$len" 0.4

# the grains landing: very short ticks of softer noise, scattered
parts=(-v 1 "$scratch/hiss.wav")
i=0
for at in 0.05 0.09 0.16 0.21 0.24 0.31 0.37 0.40 0.46 0.52 0.55 0.61 0.68 0.74; do
  sx -n "${FMT[@]}" "$scratch/t$i.wav" synth 0.014 pinknoise highpass 1200 lowpass 6000 \
    fade q 0.002 0.014 0.01 pad "$at" 0
  parts+=(-v 0.5 "$scratch/t$i.wav")
  i=$((i + 1))
done
sx -m "${parts[@]}" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -6 fade q 0.01 "$len" 0.3
