#!/usr/bin/env bash
# "snow out of glass.mp3": a coloured glass poured onto the polymer powder and
# the snow swelling up out of the big glass: a gentle trickle for the pour,
# then a soft airy rush with a little crunch as the snow grows, and a rising
# run of twinkles on top. About 5 s; the next pour stops it early.
# usage: snow_swell.sh OUT.wav   (the build encodes it to "snow out of glass.mp3")
. "$(dirname "$0")/lib.sh"

len=5
# the pour: low, wobbling noise, from the start to about 3 s
sx -n "${FMT[@]}" "$scratch/pour.wav" synth 3 pinknoise \
  highpass 220 lowpass 1400 tremolo 6 45 tremolo 1.7 30 fade q 0.3 3 0.8
# the swelling: airy noise growing from 2.8 s and dying away by 5 s
sx -n "${FMT[@]}" "$scratch/rush.wav" synth 2.2 pinknoise \
  highpass 600 lowpass 3200 fade q 1.2 2.2 0.9 pad 2.8 0
# the crunch: soft ticks of snow settling while it grows
parts=(-v 0.8 "$scratch/pour.wav" -v 0.55 "$scratch/rush.wav")
i=0
for at in 3.05 3.2 3.28 3.44 3.6 3.71 3.85 3.98 4.12 4.3; do
  sx -n "${FMT[@]}" "$scratch/c$i.wav" synth 0.025 brownnoise highpass 300 lowpass 2500 \
    fade q 0.003 0.025 0.018 pad "$at" 0
  parts+=(-v 0.45 "$scratch/c$i.wav")
  i=$((i + 1))
done
# the twinkles: soft bells climbing a pentatonic scale
for note in 3.0:1046.5 3.25:1318.51 3.5:1567.98 3.75:1760 4.0:2093 4.25:2349.32; do
  at=${note%%:*} f=${note##*:}
  bell "$scratch/b$i.wav" 0.6 "$f"
  sx "$scratch/b$i.wav" "$scratch/bp$i.wav" pad "$at" 0
  parts+=(-v 0.22 "$scratch/bp$i.wav")
  i=$((i + 1))
done
sx -m "${parts[@]}" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -5 fade q 0.05 "$len" 0.4
