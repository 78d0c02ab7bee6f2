#!/usr/bin/env bash
# "tap.mp3": a glass bowl of soap water set down on the table: a soft knock,
# the glass ringing a little, and the water lapping. About 0.45 s.
# usage: bowl_down.sh OUT.wav   (the build encodes it to "tap.mp3")
. "$(dirname "$0")/lib.sh"

# the knock: a short low thud on wood
sx -n "${FMT[@]}" "$scratch/knock.wav" synth 0.07 sine 190:110 fade q 0.002 0.07 0.06
# the glass: a quiet high bell
bell "$scratch/ring.wav" 0.35 1174.66
# the water lapping: soft low noise, swaying twice
sx -n "${FMT[@]}" "$scratch/lap.wav" synth 0.3 pinknoise lowpass 700 tremolo 7 80 fade q 0.05 0.3 0.15 pad 0.04 0
sx -m -v 1 "$scratch/knock.wav" -v 0.25 "$scratch/ring.wav" -v 0.45 "$scratch/lap.wav" "$scratch/mix.wav"
sx "$scratch/mix.wav" "$1" pad 0 0.06 gain -n -6 fade q 0.002 0.44 0.08
