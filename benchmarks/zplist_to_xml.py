#!/usr/bin/env python3
"""The whole `zplist to-xml` process on a binary list of about 3 MB, side by
side with `plistutil` (libplist-utils) doing the same conversion: median wall
time and peak resident memory of each over interleaved runs.

Usage: benchmarks/zplist_to_xml.py ZPLIST [RUNS]
  ZPLIST  the zplist program of a release build (build-release/bin/zplist)
"""
import os
import plistlib
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def make_source(folder):
    # Profiles of 60 counters each, of every kind the save file holds.
    rng = random.Random(7)
    root = {}
    for p in range(1100):
        profile = {}
        for i in range(60):
            r = rng.random()
            if r < 0.3:
                value = rng.randint(-100000, 10000000)
            elif r < 0.5:
                value = rng.random() * 1000
            elif r < 0.7:
                value = "text value %d with some words & <chars>" % rng.randint(0, 1000000)
            elif r < 0.8:
                value = bool(rng.getrandbits(1))
            elif r < 0.9:
                value = bytes(rng.getrandbits(8) for _ in range(24))
            else:
                value = [rng.randint(0, 1000) for _ in range(8)]
            profile["counter_%03d" % i] = value
        root["profile_%04d" % p] = profile
    xml = os.path.join(folder, "source.xml")
    with open(xml, "wb") as out:
        out.write(plistlib.dumps(root, fmt=plistlib.FMT_XML))
    return xml


def run(command, report):
    # GNU time measures the peak memory: a child forked from this script
    # would count the script's own pages before it runs the program.
    start = time.perf_counter()
    status = subprocess.call(["/usr/bin/time", "-f", "%M", "-o", report] + command)
    elapsed = (time.perf_counter() - start) * 1000.0
    if status != 0:
        sys.exit("failed: " + " ".join(command))
    with open(report) as lines:
        return elapsed, int(lines.read().split()[-1]) / 1024.0


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    zplist = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    if not os.path.exists("/usr/bin/time"):
        sys.exit("GNU time not installed (apt-get install time)")
    if shutil.which("plistutil") is None:
        sys.exit("plistutil not installed (apt-get install libplist-utils)")
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "source.bplist")
        subprocess.run([zplist, "to-binary", make_source(folder), source], check=True)
        commands = {
            "zplist to-xml": [zplist, "to-xml", source, os.path.join(folder, "a.xml")],
            "plistutil": ["plistutil", "-i", source, "-o", os.path.join(folder, "b.xml"), "-f", "xml"],
        }
        results = {name: ([], []) for name in commands}
        for _ in range(runs):
            for name, command in commands.items():
                ms, mib = run(command, os.path.join(folder, "time.txt"))
                results[name][0].append(ms)
                results[name][1].append(mib)
        print("input: %.2f MB binary list, %d runs each" % (os.path.getsize(source) / 1e6, runs))
        for name, (times, memory) in results.items():
            print("%-14s wall median %6.1f ms (min %6.1f)  peak RSS median %6.1f MiB"
                  % (name, statistics.median(times), min(times), statistics.median(memory)))


if __name__ == "__main__":
    main()
