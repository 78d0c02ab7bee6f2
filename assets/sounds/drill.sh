#!/usr/bin/env bash
# "drilSFX.mp3": a small cordless drill: the motor whirs up, the bit bites
# into the plastic with a gritty buzz, and the motor winds down. About 1.1 s.
# usage: drill.sh OUT.wav   (the build encodes it to "drilSFX.mp3")
. "$(dirname "$0")/lib.sh"

len=1.1
# the motor: two close saw tones beating, softened, spinning up and down
sx -n "${FMT[@]}" "$scratch/motor.wav" synth "$len" sawtooth 190 sawtooth 193 remix - \
  highpass 120 lowpass 1400 fade q 0.15 "$len" 0.3
# the bite: a band of rough noise, rattling, while the bit is in the wall
sx -n "${FMT[@]}" "$scratch/bite.wav" synth 0.55 brownnoise sinc 900-2600 tremolo 32 70 \
  fade q 0.06 0.55 0.15 pad 0.3 0
sx -m -v 0.8 "$scratch/motor.wav" -v 0.6 "$scratch/bite.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" trim 0 "$len" gain -n -8 fade q 0.01 "$len" 0.05
