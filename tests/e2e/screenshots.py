#!/usr/bin/python3
"""Makes the README's screenshots with the end-to-end suite's desktop (Xvfb, a window manager and
a system tray) and its screenshot helper: the main window with a few sheets, and the
Alarm/Scheduler window with an alarm being set. Writes docs/screenshots/*.png (PNG, reduced to a
small palette so that each stays a few tens of KB).

    tests/e2e/screenshots.py --program build/release/app/Qel [--out docs/screenshots]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from harness import Desktop, Qel, new_home  # noqa: E402


def shrink(path):
    """The screenshot in a 64-colour palette, without the metadata import adds."""
    subprocess.run(["convert", path, "-strip", "-colors", "64", "PNG8:" + path], check=True,
                   timeout=30)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--out", default=os.path.join(HERE, "..", "..", "docs", "screenshots"))
    opts = ap.parse_args()
    os.makedirs(opts.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix="qel-screenshots-")
    desk = Desktop(os.path.join(work, "desktop"))
    q = None
    try:
        desk.start()
        home = new_home(work, os.path.join(HERE, "..", "..", "resources"))
        q = Qel(desk, os.path.abspath(opts.program), home, work, env={"TZ": "UTC"})
        q.answer_welcome()
        main = q.main_window()
        desk.activate(main)

        def rename(x, caption, ordinal):
            # The tab's pop-up, "Rena&me the Selected Tab...".
            desk.click(main, x, 40, button=3)
            time.sleep(0.3)
            desk.key("m")
            box = q.window(f"^Qel - Rename the {ordinal} Tab$")
            desk.activate(box)
            desk.key("ctrl+a")
            desk.type(caption)
            desk.key("Return")
            q.wait_hidden(box)
            desk.activate(main)
        q.click_sheet(main, 2)
        desk.type("Call the plumber about the kitchen tap.")
        rename(47, "To Do", "2nd")
        q.click_sheet(main, 1)
        rename(17, "Shopping", "1st")
        q.click_sheet(main, 1)
        for line in ("Milk", "Bread", "Eggs", "Coffee beans", "A birthday card for Anna"):
            desk.type(line)
            desk.key("Return")
        time.sleep(0.5)
        main_png = os.path.join(opts.out, "main-window.png")
        desk.screenshot(main_png, window=main)
        shrink(main_png)

        desk.key("ctrl+a")
        alarm = q.window(r"^Qel - Alarm/Scheduler Settings$")
        desk.activate(alarm)
        desk.key("alt+a")
        time.sleep(0.5)
        desk.key("alt+m")
        desk.type("Water the plants")
        time.sleep(0.5)
        alarm_png = os.path.join(opts.out, "alarm-window.png")
        desk.screenshot(alarm_png, window=alarm)
        shrink(alarm_png)
        desk.key("Escape")
        for p in (main_png, alarm_png):
            print(f"{p}: {os.path.getsize(p) // 1024} KB")
    finally:
        if q:
            q.end()
        desk.stop()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
