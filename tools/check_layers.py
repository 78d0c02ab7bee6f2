#!/usr/bin/env python3
"""Every include of the game's own code points down its layers, never up.

usage: check_layers.py SOURCE_DIR

The layers, bottom up, and what each may include besides itself. A file
belongs to the module of the longest folder below that holds it; an include
of a header of ours names the module it reaches the same way. Each
experiment's folder is a module of its own: no experiment reaches into
another. Tests (an experiment's too), benchmarks and fuzzers stand outside
and may include anything. Exit status 1, with every include that points the wrong way.
"""
import os
import re
import subprocess
import sys

ENGINE = ["engine/core", "engine/platform", "engine/audio", "engine/scene"]
GAME = ["app", "framework", "menus", "experiments", "game"]

# Module: the modules below it that it may include.
ALLOWED = {
    "engine/core": [],
    # The platform interface; its backends are modules of their own.
    "engine/platform": ["engine/core"],
    "engine/audio": ["engine/core", "engine/platform"],
    # The scene graph, its actions, the director's clock and timers, and
    # touches and keys: one module, as nodes run actions and timers and take
    # touches and the director runs the nodes.
    "engine/scene": ["engine/core", "engine/platform", "engine/audio"],
    "engine/platform/null": ["engine/core", "engine/platform"],
    "engine/platform/sdl": ["engine/core", "engine/platform", "engine/platform/null"],
    "engine/platform/web": ["engine/core", "engine/platform", "engine/platform/null"],
    # The game may read PNGs as the headless backend does (the launch check).
    "app": ENGINE + ["engine/platform/null"],
    "framework": ENGINE + ["engine/platform/null", "app"],
    "menus": ENGINE + ["app", "framework"],
    # The table of experiments, which names each one's scene.
    "experiments": ENGINE + ["app", "framework", "experiment"],
    "experiment": ENGINE + ["app", "framework"],
    "game": ENGINE + ["app", "framework", "menus", "experiments", "experiment"],
    "tools": ENGINE + ["engine/platform/null"] + GAME + ["experiment"],
    # The programs' entries stand on everything: the desktop's offers
    # --headless through the tools, the page's and Android's only the game.
    "platform/desktop": ENGINE + ["engine/platform/sdl"] + GAME + ["tools"],
    "platform/web": ENGINE + ["engine/platform/web"] + GAME,
    "platform/android": ENGINE + GAME,
}
FOLDERS = {
    "engine/actions": "engine/scene",
    "engine/time": "engine/scene",
    "engine/input": "engine/scene",
}
OUTSIDE = ("tests/", "bench/", "fuzz/")
TEST = re.compile(r"_test\.cpp$")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
EXPERIMENT = re.compile(r"^experiments/\d\d_[a-z0-9_]+/")


def module_of(path):
    """The module a file of ours (or a header it names) belongs to, or None."""
    found = EXPERIMENT.match(path)
    if found:
        return found.group(0).rstrip("/")
    folder = os.path.dirname(path)
    while folder:
        if folder in FOLDERS:
            return FOLDERS[folder]
        if folder in ALLOWED:
            return folder
        folder = os.path.dirname(folder)
    return None


def kind(module):
    return "experiment" if module and EXPERIMENT.match(module + "/") else module


def main():
    if len(sys.argv) != 2:
        raise SystemExit(__doc__)
    root = sys.argv[1]
    files = subprocess.run(["git", "ls-files", "*.cpp", "*.h"], cwd=root, capture_output=True, text=True,
                           check=True).stdout.split()
    wrong = []
    for path in files:
        if path.startswith(OUTSIDE) or TEST.search(path):
            continue
        here = module_of(path)
        if here is None:
            wrong.append("%s: in no layer of tools/check_layers.py" % path)
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            text = f.read()
        for header in INCLUDE.findall(text):
            there = module_of(header)
            if there is None or there == here:
                continue
            if kind(there) not in ALLOWED[kind(here)]:
                wrong.append("%s includes %s: %s may not reach %s" % (path, header, here, there))
    if wrong:
        print("check_layers: includes that point up or across:\n  " + "\n  ".join(wrong), file=sys.stderr)
        sys.exit(1)
    print("check_layers: %d files, every include points down" % len(files))


if __name__ == "__main__":
    main()
