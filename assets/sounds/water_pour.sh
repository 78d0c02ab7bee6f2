#!/usr/bin/env bash
# The water running down through the tornado: a soft rushing pour of filtered
# noise with gurgling bubbles, about 2.6 s, fading in and out.
# usage: water_pour.sh OUT.wav   (the build encodes it to "wtrSFx.mp3")
. "$(dirname "$0")/lib.sh"

len=2.6
# the pour: pink noise, band-limited, wobbling like a stream
sx -n "${FMT[@]}" "$scratch/pour.wav" synth "$len" pinknoise \
  highpass 250 lowpass 1800 tremolo 5.5 45 tremolo 1.3 30 fade q 0.35 "$len" 0.8

# the gurgles: short sine blips rising in pitch, as air bubbles do
parts=(-v 1 "$scratch/pour.wav")
i=0
for blip in 0.18:380 0.33:520 0.41:300 0.62:610 0.77:450 0.90:340 1.08:560 1.21:420 \
            1.37:650 1.52:360 1.66:500 1.83:300 1.97:580 2.10:400 2.24:330; do
  at=${blip%%:*} f=${blip##*:}
  sx -n "${FMT[@]}" "$scratch/g$i.wav" synth 0.07 sine "$f:$(calc "$f * 2.2")" \
    fade q 0.005 0.07 0.05 pad "$at" 0
  parts+=(-v 0.3 "$scratch/g$i.wav")
  i=$((i + 1))
done
sx -m "${parts[@]}" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -5 fade q 0.05 "$len" 0.3
