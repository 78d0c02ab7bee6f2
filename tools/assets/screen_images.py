#!/usr/bin/env python3
"""Writes the images of each screen, grouped as on the contact sheet, for the
game to load a screen's images in the frames before it starts.

usage: screen_images.py OUT.txt --group TITLE IMAGE.png... [--group TITLE IMAGE.png...]

Each line holds a group's title and one of its images' file names, separated
by a tab; `#` starts a comment line.
"""

import os
import sys


def main(argv):
    if len(argv) < 2:
        raise SystemExit(__doc__)
    out, lines, title = argv[0], [], None
    for arg in argv[1:]:
        if arg == "--group":
            title = None
        elif title is None:
            title = arg
        else:
            lines.append(f"{title}\t{os.path.basename(arg)}\n")
    with open(out, "w", encoding="utf-8") as f:
        f.write("# The images of each screen: its title, a tab, an image's file name.\n")
        f.writelines(lines)


if __name__ == "__main__":
    main(sys.argv[1:])
