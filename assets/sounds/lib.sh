# Shared by the sound scripts: sox in repeatable mode (the same file on every
# build), one CD-quality mono format, and a scratch folder removed on exit.
set -euo pipefail

SOX=${SOX:-sox}
FMT=(-r 44100 -c 1 -b 16)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# sx ARGS...: sox with a fixed random seed, quiet.
sx() { "$SOX" -R -V1 "$@"; }

# calc EXPR: floating-point arithmetic.
calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }

# bell FILE LENGTH FREQ: a soft sine with a quieter octave and twelfth above
# it, struck and dying away.
bell() {
  local file=$1 len=$2 freq=$3
  sx -n "${FMT[@]}" "$scratch/b1.wav" synth "$len" sine "$freq"
  sx -n "${FMT[@]}" "$scratch/b2.wav" synth "$len" sine "$(calc "$freq * 2")"
  sx -n "${FMT[@]}" "$scratch/b3.wav" synth "$len" sine "$(calc "$freq * 3")"
  sx -m -v 1 "$scratch/b1.wav" -v 0.35 "$scratch/b2.wav" -v 0.12 "$scratch/b3.wav" "$file" \
    fade q 0.004 "$len" "$(calc "$len - 0.01")" fade l 0 "$len" "$(calc "$len - 0.02")"
}

# blips VOLUME LENGTH RISE AT:FREQ...: short sine notes, each gliding up to
# RISE times its pitch, eased in and out and starting at its time (bubbles,
# glugs, sparkles); they are added to the array `parts` that the script mixes.
blips() {
  local vol=$1 len=$2 rise=$3 blip at f file
  shift 3
  for blip in "$@"; do
    at=${blip%%:*} f=${blip##*:}
    file="$scratch/blip${#parts[@]}.wav"
    sx -n "${FMT[@]}" "$file" synth "$len" sine "$f:$(calc "$f * $rise")" \
      fade q "$(calc "$len / 9")" "$len" "$(calc "$len * 0.65")" pad "$at" 0
    parts+=(-v "$vol" "$file")
  done
}
