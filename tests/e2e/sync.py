#!/usr/bin/python3
"""One NotePad folder on two computers, kept in step by Syncthing, all on this machine.

    tests/e2e/sync.py --program build/release/app/Qel --build-dir build/release [case ...]

Two Syncthing daemons, each with its own home and folder, know each other by their device ids
and talk over 127.0.0.1 only: discovery, relays, NAT traversal, STUN, usage and crash reporting
and upgrades are all off, and every configuration is written before a daemon first runs. Two Qel
programs, each on a desktop of its own (its own X server and runtime folder), keep their NotePads
in the two folders. The cases run in order on the same pair, each bounded in time. Where
Syncthing is missing or does not start, the cases are skipped with the reason (exit code 77).
"""

import argparse
import json
import os
import random
import re
import shutil
import socket
import subprocess
import sys
import time
import urllib.request
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from harness import (Desktop, Failure, Qel, missing_tools, new_home, sheet_texts,  # noqa: E402
                     spawn, wait_for)

SKIP = 77
FOLDER = "qel"
WARNING = r"^Qel Warning!$"
# What belongs to one computer: its BootFile, its backups and Qel's safety copies.
STIGNORE = """Qel.boot
*.Backup-*
*.Changed-*
*.Whole-*
*.Merged-*
*.Unsaved-*
~*.tmp
"""
# Connections to 127.0.0.1 only, whatever the environment says about proxies.
LOCAL = urllib.request.build_opener(urllib.request.ProxyHandler({}))


class Skipped(Exception):
    pass


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def set_text(parent, tag, text):
    e = parent.find(tag)
    if e is None:
        e = ET.SubElement(parent, tag)
    e.text = text


class Syncthing:
    def __init__(self, name, work, folder):
        self.name = name
        self.home = os.path.join(work, "syncthing-" + name)
        self.folder = folder
        self.port = free_port()
        self.gui = free_port()
        self.log = os.path.join(work, "syncthing-" + name + ".log")
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                    "STNODEFAULTFOLDER": "1", "STNOUPGRADE": "1", "LANG": "C.UTF-8"}
        self.proc = None

    def generate(self):
        os.makedirs(self.home, exist_ok=True)
        try:
            subprocess.run(["syncthing", "generate", "--home", self.home, "--no-default-folder",
                            "--skip-port-probing"], env=self.env, stdout=subprocess.DEVNULL,
                           stderr=subprocess.STDOUT, timeout=60, check=True)
        except (OSError, subprocess.SubprocessError) as e:
            raise Skipped(f"syncthing generate failed: {e}")
        self.tree = ET.parse(os.path.join(self.home, "config.xml"))
        root = self.tree.getroot()
        self.id = root.find("device").get("id")
        self.key = root.find("gui/apikey").text

    def configure(self, other):
        """Everything that could reach beyond this machine off, before the first start."""
        root = self.tree.getroot()
        root.find("gui").set("tls", "false")
        set_text(root.find("gui"), "address", f"127.0.0.1:{self.gui}")
        o = root.find("options")
        for tag, value in [("listenAddress", f"tcp://127.0.0.1:{self.port}"),
                           ("globalAnnounceServer", ""), ("globalAnnounceEnabled", "false"),
                           ("localAnnounceEnabled", "false"), ("relaysEnabled", "false"),
                           ("natEnabled", "false"), ("startBrowser", "false"),
                           ("urAccepted", "-1"), ("urSeen", "3"), ("urURL", ""),
                           ("autoUpgradeIntervalH", "0"), ("releasesURL", ""),
                           ("crashReportingEnabled", "false"), ("crashReportingURL", ""),
                           ("stunKeepaliveStartS", "0"), ("stunServer", ""),
                           ("announceLANAddresses", "false"), ("restartOnWakeup", "false"),
                           ("reconnectionIntervalS", "1")]:
            set_text(o, tag, value)
        for device in root.findall("device"):
            device.find("address").text = f"tcp://127.0.0.1:{self.port}"
        peer = ET.fromstring(ET.tostring(root.find("defaults/device")))
        peer.set("id", other.id)
        peer.set("name", other.name)
        peer.find("address").text = f"tcp://127.0.0.1:{other.port}"
        root.insert(1, peer)
        folder = ET.fromstring(ET.tostring(root.find("defaults/folder")))
        folder.set("id", FOLDER)
        folder.set("label", FOLDER)
        folder.set("path", self.folder)
        folder.set("rescanIntervalS", "60")
        folder.set("fsWatcherEnabled", "true")
        folder.set("fsWatcherDelayS", "1")
        for d in folder.findall("device"):
            folder.remove(d)
        for device_id in (self.id, other.id):
            d = ET.SubElement(folder, "device")
            d.set("id", device_id)
            d.set("introducedBy", "")
        set_text(folder, "maxConflicts", "-1")  # no conflict copy is ever dropped
        root.insert(0, folder)
        self.tree.write(os.path.join(self.home, "config.xml"))
        os.makedirs(os.path.join(self.folder, ".stfolder"), exist_ok=True)
        with open(os.path.join(self.folder, ".stignore"), "w") as f:
            f.write(STIGNORE)

    def serve(self):
        self.proc = spawn(["syncthing", "serve", "--home", self.home, "--no-browser",
                           "--no-restart", "--no-upgrade"], self.log, self.env)

    def rest(self, path, method="GET"):
        req = urllib.request.Request(f"http://127.0.0.1:{self.gui}{path}", method=method,
                                     headers={"X-API-Key": self.key})
        with LOCAL.open(req, timeout=5) as r:
            body = r.read()
        return json.loads(body) if body.strip() else None

    def up(self):
        if self.proc.poll() is not None:
            raise Skipped(f"syncthing {self.name} ended at start: " + open(self.log).read()[-800:])
        try:
            return self.rest("/rest/system/ping").get("ping") == "pong"
        except OSError:
            return False

    def connected(self, other):
        try:
            c = self.rest("/rest/system/connections")["connections"].get(other.id, {})
            return c.get("connected")
        except OSError:
            return False

    def in_step(self, other):
        """The folder is idle here and the other device needs nothing of it."""
        try:
            status = self.rest(f"/rest/db/status?folder={FOLDER}")
            completion = self.rest(f"/rest/db/completion?folder={FOLDER}&device={other.id}")
        except OSError:
            return False
        return (status["state"] == "idle" and status["needTotalItems"] == 0 and
                completion["completion"] == 100 and completion["needItems"] == 0)

    def pause(self, other):
        self.rest(f"/rest/system/pause?device={other.id}", "POST")

    def resume(self, other):
        self.rest(f"/rest/system/resume?device={other.id}", "POST")

    def stop(self):
        if self.proc and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()


def listening_only_on_loopback(pids):
    """The daemons' sockets: every listening one on 127.0.0.1 (from /proc/net/tcp*, udp*)."""
    inodes = set()
    for pid in pids:
        fd_dir = f"/proc/{pid}/fd"
        for fd in os.listdir(fd_dir):
            try:
                m = re.match(r"socket:\[(\d+)\]", os.readlink(os.path.join(fd_dir, fd)))
            except OSError:
                continue
            if m:
                inodes.add(m.group(1))
    bad = []
    for table in ("tcp", "tcp6", "udp", "udp6"):
        with open(f"/proc/net/{table}") as f:
            for line in f.readlines()[1:]:
                fields = line.split()
                local, state, inode = fields[1], fields[3], fields[9]
                if inode not in inodes:
                    continue
                listening = state == "0A" or table.startswith("udp")
                if listening and not local.startswith("0100007F:"):
                    bad.append(f"{table} {local}")
    return bad


class Computer:
    """One computer: its desktop, its Syncthing and its Qel."""

    def __init__(self, name, work, source, program):
        self.name = name
        self.work = os.path.join(work, name)
        os.makedirs(self.work, exist_ok=True)
        self.desk = Desktop(os.path.join(self.work, "desktop"))
        self.folder = new_home(self.work, os.path.join(source, "resources"))
        self.sync = Syncthing(name, self.work, self.folder)
        self.program = program
        self.qel = None
        self.main = None

    @property
    def notepad(self):
        return os.path.join(self.folder, "Qel.ini")

    def start_qel(self):
        with open(os.path.join(self.folder, "Qel.boot"), "wb") as f:
            f.write(b"Qel.ini\r\n")
        # Each reload and merge is noted in the program's output.
        self.qel = Qel(self.desk, self.program, self.folder, self.work,
                       env={"QT_LOGGING_RULES": "qel.sync.info=true",
                            "QT_MESSAGE_PATTERN": "%{time hh:mm:ss.zzz} %{message}"})
        self.main = self.qel.window(r" - Qel v[0-9.]+ by Brenhold", timeout=20)

    def title(self):
        return self.desk.window_name(self.main)

    def warnings(self):
        return [w for w in self.qel.windows(WARNING) if self.desk.mapped(w)]

    def answer(self, key):
        """Answers the question that shows with key (Escape: Cancel, the default)."""
        w = wait_for(f"a question on {self.name}", lambda: (self.warnings() or [None])[0],
                     timeout=15)
        self.desk.activate(w)
        self.desk.key(key)
        wait_for(f"the question on {self.name} to close", lambda: w not in self.warnings())

    def answer_all(self):
        """Answers Cancel to every question that shows (keep both, or do not save now)."""
        for _ in range(10):
            if not self.warnings():
                return
            try:
                self.answer("Escape")
            except Failure:
                pass

    def type_into(self, sheet, text):
        self.desk.activate(self.main)
        self.qel.click_sheet(self.main, sheet)
        self.desk.key("ctrl+End")
        self.desk.type(text)

    def save(self):
        self.desk.activate(self.main)
        self.desk.key("ctrl+s")

    def texts(self):
        try:
            return sheet_texts(self.notepad)
        except (OSError, UnicodeDecodeError):
            return {}

    def conflict_copies(self):
        return [n for n in os.listdir(self.folder) if ".sync-conflict-" in n]

    def merged_copies(self):
        return [n for n in os.listdir(self.folder) if ".Merged-" in n]

    def end(self):
        if self.qel:
            self.qel.end()
        self.sync.stop()
        self.desk.stop()


def same_files(a, b):
    try:
        with open(a.notepad, "rb") as f, open(b.notepad, "rb") as g:
            return f.read() == g.read()
    except OSError:
        return False


def settled(a, b, timeout=60):
    """Both daemons idle with nothing to send, no conflict copy left, the same file on both.
    A daemon that found a conflict copy gone before it had seen it go waits a minute before it
    tries again ("file modified but not rescanned"): asking both to look now saves that wait."""
    last = [time.monotonic()]

    def done():
        if time.monotonic() - last[0] > 3:
            last[0] = time.monotonic()
            for c in (a, b):
                try:
                    c.sync.rest(f"/rest/db/scan?folder={FOLDER}", "POST")
                except OSError:
                    pass
        return (a.sync.in_step(b.sync) and b.sync.in_step(a.sync) and not a.conflict_copies()
                and not b.conflict_copies() and same_files(a, b))
    wait_for("the two folders to settle", done, timeout=timeout, interval=0.3)


# ---- The cases, in order, on one pair ------------------------------------------------------

def change_saved_on_one_appears_on_the_other(a, b):
    a.type_into(1, "alpha saved on a")
    a.save()
    wait_for("b's file", lambda: b.texts().get(1) == "alpha saved on a", timeout=30)
    wait_for("b to take it", lambda: "Reloaded" in b.title(), timeout=15)
    # b's NotePad in memory has it: b's own save keeps it.
    b.type_into(2, "beta saved on b")
    b.save()
    wait_for("a's file", lambda: a.texts().get(2) == "beta saved on b", timeout=30)
    assert a.texts().get(1) == "alpha saved on a", a.texts()
    settled(a, b)
    assert not a.warnings() and not b.warnings()


def different_sheets_merge_without_a_question(a, b):
    a.type_into(3, "three on a")  # not saved
    b.type_into(4, "four on b")
    b.save()
    wait_for("a's merge", lambda: a.texts().get(3) == "three on a" and
             a.texts().get(4) == "four on b", timeout=30)
    settled(a, b)
    assert not a.warnings() and not b.warnings(), "a question came up"
    assert a.merged_copies(), "no Merged copy of the file the merge replaced"


def the_same_sheet_on_both_sides_asks(a, b):
    a.type_into(5, "five on a")  # not saved
    b.type_into(5, "five on b")
    b.save()
    a.answer("Escape")  # Cancel: keep both
    # Ordered by bytes: "five on a" stays in sheet 5, "five on b" becomes sheet 8.
    wait_for("both versions", lambda: a.texts().get(5) == "five on a" and
             a.texts().get(8) == "five on b", timeout=30)
    settled(a, b)
    assert b.texts().get(5) == "five on a" and b.texts().get(8) == "five on b", b.texts()


def a_conflict_copy_is_merged_and_moved_aside(a, b):
    a.sync.pause(b.sync)
    wait_for("the two daemons apart", lambda: not a.sync.connected(b.sync) and
             not b.sync.connected(a.sync), timeout=20)
    a.type_into(6, "six on a")
    a.save()
    b.type_into(7, "seven on b")
    b.save()
    wait_for("both saves", lambda: a.texts().get(6) == "six on a" and
             b.texts().get(7) == "seven on b", timeout=15)
    time.sleep(1.5)  # the two writes are seen by their daemons before they meet again
    a.sync.resume(b.sync)
    seen = []

    def merged():
        seen.extend(a.conflict_copies() + b.conflict_copies())
        t = a.texts()
        return t.get(6) == "six on a" and t.get(7) == "seven on b"
    wait_for("the conflict merged", merged, timeout=60, interval=0.1)
    settled(a, b)
    assert not a.warnings() and not b.warnings(), "a question came up"
    merged_names = a.merged_copies() + b.merged_copies()
    assert merged_names, "no Merged copy"
    assert not any(n.endswith(".ini") for n in os.listdir(a.folder) if "conflict" in n)
    print(f"  conflict copies seen: {sorted(set(seen))}", flush=True)


def soak(a, b, rounds=40, budget=100.0):
    """Random edits and saves on both sides at random moments, then a quiet spell: at the end
    both files are the same and every text either side saved is in the NotePad, its backups or
    a Merged copy."""
    rng = random.Random(30)
    journal = open(os.path.join(os.path.dirname(a.work), "soak.log"), "w")
    saved = []       # the texts some save wrote into its side's file
    unsaved = 0
    began = time.monotonic()
    sides = [(a, "A"), (b, "B")]
    done = {"A": 0, "B": 0}
    n = 0
    while min(done.values()) < rounds and time.monotonic() - began < budget:
        side, tag = rng.choice(sides)
        if done[tag] >= rounds:
            continue
        done[tag] += 1
        n += 1
        for c, _ in sides:
            c.answer_all()
        word = f" {tag}{n:03d}q"
        print(f"  {time.strftime('%H:%M:%S')} {word.strip()}", file=journal, flush=True)
        try:
            side.type_into(rng.randint(1, 7), word)
            if side.warnings():  # a question took the keys: that text was never typed whole
                raise Failure("a question came up")
            side.save()
            wait_for("the save", lambda: word.strip() in open(side.notepad, "rb").read().decode(
                "cp1252"), timeout=3, interval=0.1)
            saved.append(word.strip())
        except (Failure, OSError):
            # A question came up under the keys (the window could not be activated, or it took
            # them), or the save asked: the text is counted as not saved.
            unsaved += 1
        time.sleep(rng.uniform(0, 1.2))
    soak_time = time.monotonic() - began
    # The end: the questions answered, what is left saved, then quiet.
    for _ in range(3):
        for c, _ in sides:
            c.answer_all()
            try:
                c.save()
            except Failure:
                pass
        time.sleep(2)
    end = time.monotonic() + 60
    while True:
        for c, _ in sides:
            c.answer_all()
        try:
            settled(a, b, timeout=15)
            break
        except Failure:
            if time.monotonic() > end:
                raise
    time.sleep(15)  # the quiet spell
    settled(a, b, timeout=15)

    def everything(c):
        text = ""
        for name in os.listdir(c.folder):
            if name == "Qel.ini" or ".Backup-" in name or ".Merged-" in name:
                with open(os.path.join(c.folder, name), "rb") as f:
                    text += f.read().decode("cp1252", errors="replace")
        return text
    final = open(a.notepad, "rb").read().decode("cp1252")
    kept = everything(a) + everything(b)
    outside = [w for w in saved if w not in final]
    in_notepad = len(saved) - len(outside)
    lost = [w for w in saved if w not in kept]
    summary = (f"soak: {done['A']} + {done['B']} rounds in {soak_time:.0f} s; texts saved and "
               f"checked {len(saved)}, in the NotePad {in_notepad}, lost {len(lost)}; not saved "
               f"(a question took the keys or the save waited) {unsaved}; Merged copies "
               f"{len(a.merged_copies())} + {len(b.merged_copies())}" +
               (f"; only in backups or Merged copies: {outside}" if outside else ""))
    print("  " + summary, flush=True)
    # Kept beside the run's files, since a passing test's output is not shown.
    with open(os.path.join(os.path.dirname(a.work), "soak-summary.txt"), "w") as f:
        f.write(summary + "\n")
    assert same_files(a, b)
    assert not lost, f"lost: {lost}"


CASES = [change_saved_on_one_appears_on_the_other, different_sheets_merge_without_a_question,
         the_same_sheet_on_both_sides_asks, a_conflict_copy_is_merged_and_moved_aside, soak]


def set_backups(path, count):
    with open(path, "rb") as f:
        content = f.read()
    content = re.sub(rb"\r\nNumberOfBackups=\d+\r\n", b"\r\nNumberOfBackups=%d\r\n" % count,
                     content, count=1)
    tmp = path + ".edit"
    with open(tmp, "wb") as f:
        f.write(content)
    os.rename(tmp, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--build-dir", required=True)
    ap.add_argument("--source-dir", default=os.path.join(HERE, "..", ".."))
    ap.add_argument("cases", nargs="*")
    opts = ap.parse_args()
    if not shutil.which("syncthing"):
        print("SKIP: syncthing is not installed (tools/deps.sh installs it)")
        return SKIP
    missing = missing_tools()
    if missing:
        print("sync: missing " + ", ".join(missing) + " (tools/deps.sh installs them)")
        return 1
    work = os.path.join(os.path.abspath(opts.build_dir), "e2e-sync")
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    program = os.path.abspath(opts.program)
    source = os.path.abspath(opts.source_dir)
    a = Computer("a", work, source, program)
    b = Computer("b", work, source, program)
    failed = []
    try:
        try:
            for c in (a, b):
                c.sync.generate()
            a.sync.configure(b.sync)
            b.sync.configure(a.sync)
            for c in (a, b):
                c.sync.serve()
            for c in (a, b):
                wait_for(f"syncthing {c.name}'s REST API", c.sync.up, timeout=30, interval=0.2)
            wait_for("the two daemons to connect", lambda: a.sync.connected(b.sync) and
                     b.sync.connected(a.sync), timeout=30, interval=0.2)
        except (Skipped, Failure) as e:
            print(f"SKIP: Syncthing did not start here: {e}")
            return SKIP
        bad = listening_only_on_loopback([a.sync.proc.pid, b.sync.proc.pid])
        assert not bad, f"Syncthing listens beyond 127.0.0.1: {bad}"
        for c in (a, b):
            c.desk.start()
        a.start_qel()
        wait_for("a's new NotePad", lambda: os.path.exists(a.notepad), timeout=20)
        # Many backups, as a user who keeps them all; a's Qel takes the change from the disk.
        set_backups(a.notepad, 100)
        wait_for("a to take the new setting", lambda: "Reloaded" in a.title(), timeout=15)
        wait_for("b's copy of the NotePad", lambda: same_files(a, b), timeout=30, interval=0.2)
        b.start_qel()
        for fn in CASES:
            if opts.cases and not any(n in fn.__name__ for n in opts.cases):
                continue
            t = time.monotonic()
            try:
                fn(a, b)
                print(f"PASS {fn.__name__} ({time.monotonic() - t:.1f} s)", flush=True)
            except Exception as e:
                failed.append(fn.__name__)
                print(f"FAIL {fn.__name__} ({time.monotonic() - t:.1f} s): "
                      f"{type(e).__name__}: {e}", flush=True)
                for c in (a, b):
                    shot = os.path.join(c.work, fn.__name__ + ".png")
                    c.desk.screenshot(shot)
                    print(f"  {c.name}: {shot}; title {c.title()!r}; files "
                          f"{sorted(os.listdir(c.folder))}")
                    print("  output of Qel:\n" + c.qel.log()[-1500:])
                break  # the later cases build on the earlier ones
    finally:
        for c in (a, b):
            c.end()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
