#!/usr/bin/env bash
# "milkSFX.mp3": milk poured from a carton into a bottle: a soft, thick
# pouring hush with round glugs as air gets back into the carton, settling
# as the bottle fills. About 3.2 s, fading in and out.
# usage: milk_pour.sh OUT.wav   (the build encodes it to "milkSFX.mp3")
. "$(dirname "$0")/lib.sh"

len=3.2
# the pour: pink noise, darker than water, swelling gently
sx -n "${FMT[@]}" "$scratch/pour.wav" synth "$len" pinknoise \
  highpass 180 lowpass 1100 tremolo 3.2 25 fade q 0.3 "$len" 1.0

# the glugs: low, round sine swoops, rising as a bubble does, each a little
# higher as the bottle fills
parts=(-v 1 "$scratch/pour.wav")
blips 0.55 0.11 1.9 0.10:150 0.42:165 0.71:150 1.02:180 1.30:170 1.61:195 1.88:185 2.17:210 2.46:200 2.70:225
sx -m "${parts[@]}" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -5 fade q 0.05 "$len" 0.5
