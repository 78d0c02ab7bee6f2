#!/usr/bin/env python3
"""Runs a replay script headless and checks what it produced.

usage: check_replay.py ZORVIA SCRIPT OUTDIR [--exit N] [--stderr TEXT] [--window WxH] [--experiment N]
                       [--golden DIR --compare SHOT_COMPARE]

With SCRIPT.expect beside the script, each of its JSON lines must match a
line of the event log (every key equal), in order. Every `shot` of the
script must be a PNG of the window's size, every `dump` a JSON node tree.
With --golden, every shot must match the image of its name in DIR, within
the tolerance of SHOT_COMPARE; for a shot that does not, OUTDIR keeps the
shot, NAME.expected.png and NAME.diff.png. ZORVIA_UPDATE_GOLDEN=1 writes
the shots into DIR instead, to be looked at and committed.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys


def fail(message):
    print("check_replay: " + message, file=sys.stderr)
    sys.exit(1)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(path + " is not a PNG")
    return struct.unpack(">II", head[16:24])


def compare_with_golden(args, shot, name):
    """Returns what is wrong with the shot, or None when it matches."""
    golden = os.path.join(args.golden, name)
    if os.environ.get("ZORVIA_UPDATE_GOLDEN") == "1":
        os.makedirs(args.golden, exist_ok=True)
        shutil.copyfile(shot, golden)
        return None
    if not os.path.exists(golden):
        return "  %s has no golden image %s (ZORVIA_UPDATE_GOLDEN=1 writes it)" % (shot, golden)
    stem = os.path.splitext(shot)[0]
    diff = stem + ".diff.png"
    run = subprocess.run([args.compare, golden, shot, diff], capture_output=True, text=True)
    if run.returncode == 0:
        return None
    expected = stem + ".expected.png"
    shutil.copyfile(golden, expected)
    return "  %s  actual %s, expected %s, difference %s" % (run.stderr.strip(), shot, expected, diff)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvia")
    parser.add_argument("script")
    parser.add_argument("outdir")
    parser.add_argument("--exit", type=int, default=0)
    parser.add_argument("--stderr", default="")
    parser.add_argument("--window", default="1024x768")
    parser.add_argument("--experiment", type=int, default=0)
    parser.add_argument("--golden")
    parser.add_argument("--compare")
    args = parser.parse_args()

    os.makedirs(args.outdir, exist_ok=True)
    script = os.path.abspath(args.script)
    log = os.path.join(args.outdir, "events.jsonl")
    command = [args.zorvia, "--headless", "--script", script, "--log", log, "--window", args.window, "--seed", "1"]
    if args.experiment:
        command += ["--experiment", str(args.experiment)]
    run = subprocess.run(command, cwd=args.outdir, capture_output=True, text=True, timeout=600)
    if run.returncode != args.exit:
        fail("exit status %d, expected %d\n%s" % (run.returncode, args.exit, run.stderr))
    if args.stderr and args.stderr not in run.stderr:
        fail("stderr lacks %r:\n%s" % (args.stderr, run.stderr))
    if args.exit != 0:
        return

    with open(log, encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    for e in events:
        for key in ("t", "frame", "type"):
            if key not in e:
                fail("log line without %r: %r" % (key, e))

    expect_path = os.path.splitext(script)[0] + ".expect"
    if os.path.exists(expect_path):
        with open(expect_path, encoding="utf-8") as f:
            wanted = [json.loads(line) for line in f if line.strip() and not line.startswith("#")]
        at = 0
        for want in wanted:
            while at < len(events) and any(events[at].get(k) != v for k, v in want.items()):
                at += 1
            if at == len(events):
                fail("no log line matches %r in order; the log:\n%s" % (want, "\n".join(map(json.dumps, events))))
            at += 1

    width, height = (int(v) for v in args.window.split("x"))
    mismatches = []
    with open(script, encoding="utf-8") as f:
        for raw in f:
            words = raw.split("#")[0].split(None, 1)
            if len(words) == 2 and words[0] == "shot":
                path = os.path.join(args.outdir, words[1].strip())
                if png_size(path) != (width, height):
                    fail("%s is %dx%d, expected %dx%d" % ((path,) + png_size(path) + (width, height)))
                if args.golden:
                    mismatch = compare_with_golden(args, path, words[1].strip())
                    if mismatch:
                        mismatches.append(mismatch)
            elif len(words) == 2 and words[0] == "dump":
                with open(os.path.join(args.outdir, words[1].strip()), encoding="utf-8") as d:
                    tree = json.load(d)
                if tree.get("class") != "Scene" or not isinstance(tree.get("children"), list):
                    fail("dump is not a node tree of a scene")
    if mismatches:
        fail("shots unlike their golden images:\n" + "\n".join(mismatches))


if __name__ == "__main__":
    main()
