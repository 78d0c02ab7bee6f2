#!/usr/bin/env bash
# "put_bottle_SFX.mp3": a bottle or bowl set down on the wooden table: a soft
# low knock with a short glassy ring above it. About 0.35 s.
# usage: bottle_down.sh OUT.wav   (the build encodes it to "put_bottle_SFX.mp3")
. "$(dirname "$0")/lib.sh"

# the knock: a low sine dropping quickly, with a thud of dull noise
sx -n "${FMT[@]}" "$scratch/knock.wav" synth 0.12 sine 210:120 fade q 0.002 0.12 0.1
sx -n "${FMT[@]}" "$scratch/thud.wav" synth 0.04 brownnoise lowpass 700 fade q 0.001 0.04 0.035
# the ring: the glass answering, quiet and short
bell "$scratch/ring.wav" 0.3 1046.5
sx -m -v 1 "$scratch/knock.wav" -v 0.5 "$scratch/thud.wav" -v 0.18 "$scratch/ring.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" lowpass 4000 gain -n -5 fade q 0.001 0.34 0.08
