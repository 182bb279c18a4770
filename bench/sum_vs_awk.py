#!/usr/bin/env python3
"""The column sum of a full sheet (65,534 characters): Qel against `awk '{s+=$3}'`.

Writes lines of a label, a tab and two numbers (the sheet of BM_SumColumns), times
`awk '{s+=$3} END {print s}'` on them as a whole process and, to take the process start out, the
same awk on an empty file; then runs bench_texttools' benchmark that sums the third field's
columns of the same file, and prints the medians, the ratio to awk's net time and the totals.

    bench/sum_vs_awk.py [build/release/bench/bench_texttools] [repetitions]
"""
import json
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time

SHEET = 65534
COPIES = 20


def write_lines(path):
    rng = random.Random(5)
    text = ""
    while True:
        line = f"item\t{rng.randrange(100000):8d}  {rng.randrange(1000000) / 100:10.2f}\r\n"
        if len(text) + len(line) > SHEET:
            break
        text += line
    with open(path, "wb") as f:
        f.write(text.encode("ascii"))


def awk_time(program, path):
    start = time.perf_counter()
    out = subprocess.run(["awk", program, path], capture_output=True, text=True,
                         check=True).stdout
    return (time.perf_counter() - start) * 1000, out.strip()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    bench = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        here, "..", "build", "release", "bench", "bench_texttools")
    reps = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    with tempfile.TemporaryDirectory() as tmp:
        lines, empty = os.path.join(tmp, "lines.txt"), os.path.join(tmp, "empty.txt")
        many = os.path.join(tmp, "many.txt")
        write_lines(lines)
        open(empty, "wb").close()
        with open(lines, "rb") as f, open(many, "wb") as out:
            out.write(f.read() * COPIES)
        program = "{s+=$3} END {printf \"%.2f\\n\", s}"
        # Alternating, so that all see the same state of the machine. The net time of one sheet:
        # awk on the sheet less awk on an empty file, and, steadier, on COPIES sheets at once.
        whole, start, bulk, total = [], [], [], ""
        for _ in range(reps):
            t, total = awk_time(program, lines)
            whole.append(t)
            start.append(awk_time(program, empty)[0])
            bulk.append(awk_time(program, many)[0])
        whole_ms, start_ms = statistics.median(whole), statistics.median(start)
        net = whole_ms - start_ms
        bulk_net = (statistics.median(bulk) - start_ms) / COPIES
        out = subprocess.run(
            [bench, "--benchmark_filter=BM_SumColumnsFile$", f"--benchmark_repetitions={reps}",
             "--benchmark_report_aggregates_only=true", "--benchmark_format=json"],
            env=dict(os.environ, QEL_SUM_LINES=lines), capture_output=True, text=True,
            check=True).stdout
        qel = qel_total = None
        for run in json.loads(out)["benchmarks"]:
            if run.get("aggregate_name") == "median":
                scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
                qel = run["real_time"] * scale
                qel_total = run.get("total")
        print(f"awk '{{s+=$3}}' on the sheet, whole process, median of {reps}: {whole_ms:.3f} ms")
        print(f"awk on an empty file (its start), median of {reps}: {start_ms:.3f} ms")
        print(f"awk net, one sheet: {net:.3f} ms; from {COPIES} sheets at once: {bulk_net:.3f} ms")
        print(f"Qel SumColumns (BM_SumColumnsFile), median of {reps}: {qel:.3f} ms")
        print(f"ratio Qel / awk net: {qel / net:.2f}; Qel / awk net of {COPIES} sheets: "
              f"{qel / bulk_net:.2f}")
        print(f"totals: awk {total}, Qel {qel_total:.2f}")


if __name__ == "__main__":
    main()
