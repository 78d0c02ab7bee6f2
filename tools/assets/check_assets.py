#!/usr/bin/env python3
"""Checks the built asset folder and prints what is in it.

usage: check_assets.py ASSETS_DIR

Prints every PNG with its size and every sound with its length and peak.
Fails (exit 1) if a sound peaks above -3 dBFS, if a one-shot sound does not
start and end in silence (it would click), if the music loop's end does not
run smoothly into its start, if the MP3 of the loop does not tell a gapless
player (SDL_mixer's mpg123) its exact length, the WAV's, or if fonts.map
names a file that is missing.
"""

import array
import math
import os
import struct
import subprocess
import sys

PEAK_LIMIT_DB = -3.0
EDGE = 0.01           # largest sample (of full scale 1.0) allowed at a one-shot's ends
LOOPS = {"bg_sound.wav"}
# MP3s of a loop, by the WAV they are encoded from.
LOOP_MP3S = {"bg_sound.mp3": "bg_sound.wav"}
SAMPLES_PER_FRAME = 1152  # MPEG-1 Layer III


def gapless_length(path):
    """The samples a gapless decoder plays: the frames of the LAME header
    less the encoder's delay and padding; None without that header."""
    with open(path, "rb") as f:
        data = f.read(4096)
        if data[:3] == b"ID3":
            f.seek(10 + ((data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9]))
            data = f.read(4096)
    # The header sits in the first frame, after the frame's side information.
    tag = max(data.find(b"Xing", 0, 200), data.find(b"Info", 0, 200))
    if tag < 0:
        return None
    flags = struct.unpack(">I", data[tag + 4:tag + 8])[0]
    if not flags & 1:
        return None
    frames = struct.unpack(">I", data[tag + 8:tag + 12])[0]
    at = tag + 12 + (4 if flags & 2 else 0) + (100 if flags & 4 else 0) + (4 if flags & 8 else 0)
    if data[at:at + 4] != b"LAME":
        return None
    # After the encoder's name, version and settings (21 bytes): 12 bits of
    # delay, 12 of padding.
    d = data[at + 21:at + 24]
    delay, padding = (d[0] << 4) | (d[1] >> 4), ((d[1] & 15) << 8) | d[2]
    return frames * SAMPLES_PER_FRAME - delay - padding


def samples(path):
    """The first channel's samples, of full scale 1.0."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-L", "-"], check=True,
                         capture_output=True).stdout
    channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True).stdout)
    values = array.array("h", raw)
    if sys.byteorder != "little":
        values.byteswap()
    return [v / 32768 for v in values[::channels]]


def main(folder):
    problems = []
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        if name.endswith(".png"):
            with open(path, "rb") as f:
                w, h = struct.unpack(">II", f.read(24)[16:24])
            print(f"image  {name:34} {w:5} x {h}")
        elif name.endswith((".wav", ".mp3")):
            s = samples(path)
            peak = max(abs(v) for v in s)
            db = 20 * math.log10(peak) if peak > 0 else -math.inf
            print(f"sound  {name:34} {len(s) / 44100:6.2f} s  peak {db:6.1f} dBFS")
            if db > PEAK_LIMIT_DB:
                problems.append(f"{name}: peak {db:.1f} dBFS is above {PEAK_LIMIT_DB} dBFS")
            if name in LOOP_MP3S:
                wav = samples(os.path.join(folder, LOOP_MP3S[name]))
                played = gapless_length(path)
                if played != len(wav):
                    problems.append(f"{name}: a gapless player plays {played} samples, the loop has {len(wav)}")
            if name in LOOPS:
                if abs(s[-1] - s[0]) > 0.02:
                    problems.append(f"{name}: the loop jumps from {s[-1]:.4f} to {s[0]:.4f}")
            elif name.endswith(".wav") and (abs(s[0]) > EDGE or abs(s[-1]) > EDGE):
                problems.append(f"{name}: does not start and end in silence")
    with open(os.path.join(folder, "fonts.map"), encoding="utf-8") as f:
        for line in f:
            face, _, file = line.strip().partition("=")
            if line.strip() and not os.path.exists(os.path.join(folder, file)):
                problems.append(f"fonts.map: {face} names {file}, which is missing")
            elif line.strip():
                print(f"font   {face:34} {file}")
    for p in problems:
        print("problem:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    sys.exit(main(sys.argv[1]))
