#!/usr/bin/env bash
# "spring_alcohol_SFX.mp3": a bright fizzing swish, for a liquid poured in, a
# reaction starting or a little train zipping through its coil: a band of
# noise sweeping up and back with a soft humming whirr under it and a few
# sparkling pops on top. About 1.2 s, fading in and out.
# usage: fizz.sh OUT.wav   (the build encodes it to "spring_alcohol_SFX.mp3")
. "$(dirname "$0")/lib.sh"

len=1.2
# the swish: pink noise through a band that rises and falls again
sx -n "${FMT[@]}" "$scratch/swish.wav" synth "$len" pinknoise \
  sinc 700-3800 tremolo 11 35 fade q 0.25 "$len" 0.5
# the whirr: a soft triangle gliding up a fifth, wobbling a little
sx -n "${FMT[@]}" "$scratch/whirr.wav" synth "$len" triangle 220:330 \
  lowpass 1200 tremolo 18 40 fade h 0.2 "$len" 0.5
# the sparkles: short high blips scattered over the swish
parts=(-v 1 "$scratch/swish.wav" -v 0.35 "$scratch/whirr.wav")
i=0
for blip in 0.12:2300 0.27:2900 0.38:2500 0.55:3300 0.66:2700 0.81:3100 0.93:2400; do
  at=${blip%%:*} f=${blip##*:}
  sx -n "${FMT[@]}" "$scratch/s$i.wav" synth 0.035 sine "$f" fade q 0.003 0.035 0.03 pad "$at" 0
  parts+=(-v 0.18 "$scratch/s$i.wav")
  i=$((i + 1))
done
sx -m "${parts[@]}" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -6 fade q 0.03 "$len" 0.2
