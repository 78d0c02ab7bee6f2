#!/usr/bin/env python3
"""Checks the built asset folder and prints what is in it.

usage: check_assets.py ASSETS_DIR

Prints every PNG with its size and every sound with its length and peak.
Fails (exit 1) if a sound peaks above -3 dBFS, if a one-shot sound does not
start and end in silence (it would click), if the music loop's end does not
run smoothly into its start, or if fonts.map names a file that is missing.
"""

import math
import os
import struct
import subprocess
import sys

PEAK_LIMIT_DB = -3.0
EDGE = 0.01           # largest sample (of full scale 1.0) allowed at a one-shot's ends
LOOPS = {"bg_sound.wav"}


def samples(path):
    out = subprocess.run(["sox", path, "-t", "dat", "-"], check=True, capture_output=True, text=True).stdout
    return [float(line.split()[1]) for line in out.splitlines() if line and not line.startswith(";")]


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
