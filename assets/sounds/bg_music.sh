#!/usr/bin/env bash
# "bg_sound.wav": a calm loop of four bars (C, A minor, F, G at 75 beats a
# minute, 12.8 s): a soft breathing pad under a plucked pentatonic tune.
# The room's echo that rings past the last bar is laid over the start of the
# first, so the end runs straight into the beginning with no seam.
# usage: bg_music.sh OUT.wav
. "$(dirname "$0")/lib.sh"

beat=0.8
bar=3.2
loop=12.8
tail=3

# pad: three notes a bar, swelling in and dying away within their bar
pad_notes=(
  "0 130.81 196.00 329.63"   # C
  "1 110.00 164.81 261.63"   # A minor
  "2 87.31 130.81 220.00"    # F
  "3 98.00 146.83 246.94"    # G
)
parts=()
n=0
for chord in "${pad_notes[@]}"; do
  read -r index f1 f2 f3 <<<"$chord"
  for f in $f1 $f2 $f3; do
    sx -n "${FMT[@]}" "$scratch/p$n.wav" synth "$bar" triangle "$f" lowpass 900 \
      fade h 0.9 "$bar" 1.3 pad "$(calc "$index * $bar")" 0
    parts+=(-v 0.22 "$scratch/p$n.wav")
    n=$((n + 1))
  done
done

# tune: beat:frequency, all from the C major pentatonic scale
tune=(0:659.25 1:783.99 2:880.00 3:783.99
      4:659.25 5:587.33 6:523.25 7.5:587.33
      8:523.25 9:587.33 10:659.25 11:783.99
      12:880.00 13:783.99 14:587.33)
for note in "${tune[@]}"; do
  at=${note%%:*} f=${note##*:}
  sx -n "${FMT[@]}" "$scratch/m$n.wav" synth 1.4 pluck "$f" lowpass 2800 \
    fade q 0.005 1.4 1.0 pad "$(calc "$at * $beat")" 0
  parts+=(-v 0.5 "$scratch/m$n.wav")
  n=$((n + 1))
done

sx -m "${parts[@]}" "$scratch/dry.wav" pad 0 "$tail"
sx "$scratch/dry.wav" "$scratch/wet.wav" reverb 45 50 90
# fold the echo that rings on past the loop back onto its start
sx "$scratch/wet.wav" "$scratch/body.wav" trim 0 "$loop"
sx "$scratch/wet.wav" "$scratch/tail.wav" trim "$loop" "$tail" pad 0 "$(calc "$loop - $tail")"
sx -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$1" gain -n -9
