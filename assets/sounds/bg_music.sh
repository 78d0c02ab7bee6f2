#!/usr/bin/env bash
# "bg_sound.wav": a calm piece of one minute that loops: twenty bars at 80
# beats a minute (3 s a bar) in five phrases of four, over a soft breathing
# pad and a quiet bass; a plucked pentatonic tune, and in the middle phrase a
# music box. The last bar leads back to the first, and the room's echo that
# rings past the end is laid over the start, so the loop has no seam.
# usage: bg_music.sh OUT.wav
. "$(dirname "$0")/lib.sh"

beat=0.75
bar=3
loop=60
tail=3

# chords, one a bar: the pad's three notes, then the bass note
declare -A chord=(
  [C]="130.81 196.00 329.63 65.41"
  [Am]="110.00 164.81 261.63 55.00"
  [F]="87.31 130.81 220.00 43.65"
  [G]="98.00 146.83 246.94 49.00"
  [Em]="123.47 196.00 329.63 41.20"
  [Dm]="146.83 174.61 220.00 73.42"
)
bars=(C Am F G  C Em F G  Am F C G  Am F Dm G  F C Dm G)

voices=()
n=0
voice() {  # voice VOLUME FILE: one more voice in the mix
  voices+=(-v "$1" "$2")
  n=$((n + 1))
}

for i in "${!bars[@]}"; do
  read -r f1 f2 f3 root <<<"${chord[${bars[$i]}]}"
  at=$(calc "$i * $bar")
  # pad: each note swells in and dies away within its bar
  for f in $f1 $f2 $f3; do
    sx -n "${FMT[@]}" "$scratch/p$n.wav" synth "$bar" triangle "$f" lowpass 900 \
      fade h 0.9 "$bar" 1.3 pad "$at" 0
    voice 0.2 "$scratch/p$n.wav"
  done
  # bass: the root an octave up, on the first and third beat
  for half in 0 2; do
    sx -n "${FMT[@]}" "$scratch/bass$n.wav" synth 1.4 sine "$(calc "$root * 2")" lowpass 400 \
      fade q 0.02 1.4 1.1 pad "$(calc "$at + $half * $beat")" 0
    voice 0.3 "$scratch/bass$n.wav"
  done
done

C5=523.25 D5=587.33 E5=659.25 G5=783.99 A5=880.00 C6=1046.50 G4=392.00 A4=440.00

# tune: one phrase of four bars each, beat:frequency from the phrase's start
phrases=(
  "0:$E5 1:$G5 2:$A5 3.5:$G5 4:$E5 6:$D5 8:$C5 9:$D5 10:$E5 12:$D5 13:$C5 14:$D5"
  "0:$G5 1:$E5 2:$G5 3:$A5 4:$G5 6:$E5 8:$A5 9:$G5 10:$E5 11:$D5 12:$E5 14:$D5"
  "0:$C6 2:$A5 4:$A5 5:$G5 6:$E5 8:$G5 10:$E5 12:$D5 14:$G5"
  "0:$E5 1:$D5 2:$C5 4:$A4 5:$C5 6:$D5 8:$D5 9:$E5 10:$D5 12:$D5 14:$G5"
  "0:$A5 1:$G5 2:$A5 4:$G5 5:$E5 6:$C5 8:$D5 9:$E5 10:$D5 12:$G4 13:$A4 14:$D5"
)
for p in "${!phrases[@]}"; do
  for note in ${phrases[$p]}; do
    at=$(calc "(${note%%:*} + $p * 16) * $beat") f=${note##*:}
    if [ "$p" -eq 2 ]; then
      # the middle phrase on a music box, a soft bell
      bell "$scratch/m$n.wav" 1.6 "$f"
      sx "$scratch/m$n.wav" "$scratch/mb$n.wav" pad "$at" 0
      voice 0.35 "$scratch/mb$n.wav"
    else
      sx -n "${FMT[@]}" "$scratch/m$n.wav" synth 1.4 pluck "$f" lowpass 2800 \
        fade q 0.005 1.4 1.0 pad "$at" 0
      voice 0.45 "$scratch/m$n.wav"
    fi
  done
done

sx -m "${voices[@]}" "$scratch/dry.wav" pad 0 "$tail"
sx "$scratch/dry.wav" "$scratch/wet.wav" reverb 45 50 90
# fold the echo that rings on past the loop back onto its start
sx "$scratch/wet.wav" "$scratch/body.wav" trim 0 "$loop"
sx "$scratch/wet.wav" "$scratch/tail.wav" trim "$loop" "$tail" pad 0 "$(calc "$loop - $tail")"
sx -m -v 1 "$scratch/body.wav" -v 1 "$scratch/tail.wav" "$1" gain -n -9
