#!/usr/bin/env python3
"""Case-insensitive sorting of 32,768 mixed-case lines: Qel against the system's `sort -f`.

Writes the lines to a file, times `LC_ALL=C sort -f` on it as a whole process (start included),
then runs bench_texttools' benchmark that sorts the same file, and prints both medians.

    bench/sort_vs_system.py [build/release/bench/bench_texttools] [repetitions]
"""
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

LINES = 32768


def mixed_case(word, rng):
    return [word, word.upper(), word[:1].upper() + word[1:]][rng.randrange(3)]


def write_lines(path):
    rng = random.Random(2)
    vocabulary = ["".join(chr(ord("a") + rng.randrange(26)) for _ in range(2 + rng.randrange(8)))
                  for _ in range(300)]
    with open(path, "wb") as f:
        for _ in range(LINES):
            line = mixed_case(vocabulary[rng.randrange(100)], rng)
            if rng.randrange(2):
                line += " " + mixed_case(vocabulary[rng.randrange(20)], rng)
            f.write(line.encode("ascii") + b"\r\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "build", "release", "bench", "bench_texttools")
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    with tempfile.TemporaryDirectory() as tmp:
        lines = os.path.join(tmp, "lines.txt")
        write_lines(lines)
        env = dict(os.environ, LC_ALL="C")
        times = []
        for _ in range(reps):
            start = time.perf_counter()
            subprocess.run(["sort", "-f", lines], env=env, stdout=subprocess.DEVNULL, check=True)
            times.append((time.perf_counter() - start) * 1000)
        system = statistics.median(times)
        out = subprocess.run(
            [bench, "--benchmark_filter=BM_SortLinesFile$", f"--benchmark_repetitions={reps}",
             "--benchmark_report_aggregates_only=true", "--benchmark_format=csv"],
            env=dict(os.environ, QEL_SORT_LINES=lines), capture_output=True, text=True,
            check=True).stdout
        qel = None
        for row in out.splitlines():
            if row.startswith('"BM_SortLinesFile_median"'):
                cells = row.split(",")
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[cells[4]]
                qel = float(cells[2]) * scale  # real time
        print(f"LC_ALL=C sort -f, whole process, median of {reps}: {system:.2f} ms")
        print(f"Qel SortLines (BM_SortLinesFile), median of {reps}: {qel:.2f} ms")
        print(f"ratio Qel / sort -f: {qel / system:.2f}")


if __name__ == "__main__":
    main()
