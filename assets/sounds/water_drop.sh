#!/usr/bin/env bash
# "DropSFX.mp3": something small dropping into water: a round "bloop" whose
# pitch springs upwards, a little splash of noise, and a tiny ring after it.
# About 0.3 s, so it still reads when it repeats every 0.3 s.
# usage: water_drop.sh OUT.wav   (the build encodes it to "DropSFX.mp3")
. "$(dirname "$0")/lib.sh"

# the bloop: a sine sliding up fast, as a drop's air pocket closes
sx -n "${FMT[@]}" "$scratch/bloop.wav" synth 0.14 sine 420:1250 fade q 0.004 0.14 0.1
# the splash: a breath of band-limited noise at the moment it hits
sx -n "${FMT[@]}" "$scratch/splash.wav" synth 0.06 pinknoise highpass 900 lowpass 4500 fade q 0.002 0.06 0.05
# the ring: a quiet higher blip as the ripple settles
sx -n "${FMT[@]}" "$scratch/ring.wav" synth 0.08 sine 1500:1900 fade q 0.004 0.08 0.07 pad 0.12 0
sx -m -v 1 "$scratch/bloop.wav" -v 0.3 "$scratch/splash.wav" -v 0.25 "$scratch/ring.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" lowpass 5000 pad 0 0.08 gain -n -5 fade q 0.002 0.28 0.06
