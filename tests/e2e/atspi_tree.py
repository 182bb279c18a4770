#!/usr/bin/python3
"""Prints, as JSON, what a screen reader finds of one program (by its process id) through AT-SPI: each of its
top-level windows with every node below it (role, name, states), as a list of
{"role", "name", "states", "depth"} in tree order. Run with the session bus (and the display) of
the program; the accessibility bus is found through the session bus. Ends by itself after
--timeout seconds.

    atspi_tree.py PID [--timeout S] [--depth N]
"""

import argparse
import json
import signal
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("pid", type=int, help="the process id of the program")
    ap.add_argument("--timeout", type=float, default=20)
    ap.add_argument("--depth", type=int, default=25)
    opts = ap.parse_args()
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("atspi_tree: timed out"))
    signal.setitimer(signal.ITIMER_REAL, opts.timeout)
    try:
        import pyatspi
    except ImportError as e:
        print(json.dumps({"error": f"pyatspi: {e}"}))
        return 3

    def states(acc):
        s = acc.getState()
        return sorted(pyatspi.stateToString(x) for x in s.getStates())

    def walk(acc, depth, out):
        if acc is None or depth > opts.depth:
            return
        out.append({"role": acc.getRoleName(), "name": acc.name or "", "depth": depth,
                    "states": states(acc), "description": acc.description or ""})
        for i in range(acc.childCount):
            walk(acc.getChildAtIndex(i), depth + 1, out)

    desktop = pyatspi.Registry.getDesktop(0)
    apps = [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]
    found = [a for a in apps if a is not None and a.get_process_id() == opts.pid]
    if not found:
        print(json.dumps({"applications": [[a.name, a.get_process_id()] for a in apps
                                           if a is not None]}))
        return 2
    windows = []
    for i in range(found[0].childCount):
        w = found[0].getChildAtIndex(i)
        nodes = []
        walk(w, 0, nodes)
        windows.append({"name": w.name or "", "role": w.getRoleName(), "nodes": nodes})
    print(json.dumps({"windows": windows}))
    return 0


if __name__ == "__main__":
    sys.exit(main())
