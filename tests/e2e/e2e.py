#!/usr/bin/python3
"""End-to-end cases: the built program on a real X server, driven as a user drives it.

    tests/e2e/e2e.py --program build/release/app/Qel --build-dir build/release [case ...]

Each case runs the program on a fresh NotePad folder; a failing case leaves a screenshot and the
program's output in <build-dir>/e2e/<case>/. A case is a function taking a Case and decorated
with @case; it fails by raising (harness.Failure, or an assert).
"""

import argparse
import json
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from harness import (MAIN_CAPTION, Desktop, Failure, Qel, Skip, alarm_lines,  # noqa: E402
                     missing_tools, new_home, sheet_texts, spawn, wait_for)

CASES = []


def case(fn):
    CASES.append(fn)
    return fn


class Case:
    def __init__(self, name, desk, opts):
        self.name = name
        self.desk = desk
        self.opts = opts
        self.dir = os.path.join(opts.out, name)
        shutil.rmtree(self.dir, ignore_errors=True)
        os.makedirs(self.dir)
        self.runs = []
        self.procs = []
        self.scratch = []  # folders outside the case's own, removed at its end

    def home(self):
        return new_home(self.dir, os.path.join(self.opts.source_dir, "resources"))

    def start(self, home, args=(), program=None, env=None):
        q = Qel(self.desk, program or self.opts.program, home, self.dir, args, env)
        self.runs.append(q)
        return q

    def first_start(self, home):
        """A start on an empty folder, past the welcome, up to the main window."""
        q = self.start(home)
        q.answer_welcome()
        return q, q.main_window()

    def spawn(self, name, argv, env=None):
        p = spawn(argv, os.path.join(self.dir, name + ".log"), dict(self.desk.env, **(env or {})))
        self.procs.append(p)
        return p

    def session_bus(self):
        """A D-Bus session bus of this case's own; its address for the environment."""
        self.spawn("dbus", ["dbus-daemon", "--session", "--nofork", "--print-address=1"])
        path = os.path.join(self.dir, "dbus.log")
        return wait_for("the session bus", lambda: open(path).readline().strip() if
                        open(path).read().endswith("\n") else None)

    def notifier(self):
        """A session bus with a notification service that records the notices; the environment
        that puts a program on the bus and the file of the notices."""
        bus = {"DBUS_SESSION_BUS_ADDRESS": self.session_bus()}
        notices = os.path.join(self.dir, "notices")
        self.spawn("notifier", [os.path.join(HERE, "notifier.py"), notices], env=bus)
        wait_for("the notification service on the bus", lambda: NOTIFICATIONS in self.desk.run(
            ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
             "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"],
            check=False, env_extra=bus))
        return bus, notices

    def sound_server(self):
        """A sound server of this case's own: PulseAudio as root on a null sink, reached only
        through a Unix socket in a private runtime folder, and `pactl subscribe` noting its
        events. The environment that points a program at it."""
        # A socket's path holds at most 108 bytes, which a case folder deep in a checkout can
        # pass: the runtime folder is a short one of its own under /tmp.
        runtime = tempfile.mkdtemp(prefix="qel-pa-", dir="/tmp")
        self.scratch.append(runtime)
        self.spawn("pulseaudio", ["pulseaudio", "-n", "-v", "--daemonize=no",
                                  "--exit-idle-time=-1", "--use-pid-file=no",
                                  "-L", "module-null-sink", "-L", "module-native-protocol-unix"],
                   env={"XDG_RUNTIME_DIR": runtime, "HOME": runtime})
        socket = os.path.join(runtime, "pulse", "native")
        wait_for("the sound server", lambda: os.path.exists(socket), timeout=15)
        env = {"PULSE_SERVER": "unix:" + socket}
        self.spawn("pactl", ["stdbuf", "-oL", "pactl", "subscribe"], env=env)
        # A client of its own once the subscription is up: its arrival shows in the events.
        wait_for("the sound server's events", lambda: (
            self.desk.run(["pactl", "info"], check=False, env_extra=env) and
            "on client" in self.log("pactl")), timeout=10, interval=0.3)
        return env

    def log(self, name):
        with open(os.path.join(self.dir, name + ".log"), errors="replace") as f:
            return f.read()

    def wait_sound(self, event_id, after=0):
        """Waits for a sound stream that starts after offset `after` of the events, and for the
        server's note that it plays the theme's sound event_id."""
        wait_for("a sound stream", lambda: "Event 'new' on sink-input" in
                 self.log("pactl")[after:])
        wait_for(f"the sound {event_id!r}", lambda: re.search(
            r'Created input \d+ "' + re.escape(event_id) + '"', self.log("pulseaudio")))

    def wayland(self, xwayland=False):
        """A Wayland compositor (Weston, as a window of the X server) for this case; the
        environment that puts a program on it natively, and the compositor's window. With
        xwayland the compositor also runs an X server for X clients, whose display is returned
        third."""
        socket = f"qel-e2e-{os.getpid()}"
        self.spawn("weston", ["weston", "--backend=x11-backend.so", f"--socket={socket}",
                              "--width=1100", "--height=850", "--idle-time=0"] +
                   (["--xwayland"] if xwayland else []))
        wait_for("the compositor", lambda: os.path.exists(
            os.path.join(self.desk.env["XDG_RUNTIME_DIR"], socket)))
        window = wait_for("the compositor's window",
                          lambda: self.desk.search("--classname", "^weston"))[0]
        env = {"WAYLAND_DISPLAY": socket, "XDG_SESSION_TYPE": "wayland", "DISPLAY": None,
               "QT_QPA_PLATFORM": None, "WAYLAND_DEBUG": "1"}
        if not xwayland:
            return env, window
        log = os.path.join(self.dir, "weston.log")

        def display():
            m = re.search(r"xserver listening on display (:\d+)", open(log).read())
            return m.group(1) if m else None
        return env, window, wait_for("XWayland's display", display)

    def end(self):
        for q in self.runs:
            q.end()
        for p in self.procs:
            p.terminate()
        for p in self.procs:
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
        for d in self.scratch:
            shutil.rmtree(d, ignore_errors=True)


NOTIFICATIONS = "org.freedesktop.Notifications"


def notices(path):
    """The notices a notifier recorded: those shown, and the numbers of those withdrawn."""
    if not os.path.exists(path):
        return [], []
    entries = [json.loads(line) for line in open(path)]
    return [e for e in entries if "id" in e], [e["closed"] for e in entries if "closed" in e]


def notepad(home):
    return os.path.join(home, "Qel.ini")


# ---- The cases -----------------------------------------------------------------------------

@case
def first_start_welcomes_and_opens_the_default_notepad(c):
    home = c.home()
    q = c.start(home)
    welcome = q.window(r"^Qel Welcome!$")
    assert not q.windows(MAIN_CAPTION), "the main window shows before the welcome is answered"
    c.desk.activate(welcome)
    c.desk.key("Return")
    main = q.main_window()
    assert c.desk.window_name(main) == "Qel - Qel v4.10 by Brenhold", c.desk.window_name(main)
    # The companion files are as distributed: no warning comes up.
    assert not q.windows(r"^Qel Warning!$"), "a warning shows at start"
    with open(os.path.join(home, "Qel.boot"), "rb") as f:
        assert f.read() == b"Qel.ini\r\n"
    wait_for("the new NotePad file", lambda: os.path.exists(notepad(home)))


@case
def typing_in_two_sheets_and_ctrl_s_writes_both(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("Milk, bread and eggs")
    q.click_sheet(main, 2)
    c.desk.type("Call the plumber")
    c.desk.key("ctrl+s")
    wait_for("both sheets on disk", lambda: sheet_texts(notepad(home)).get(2) ==
             "Call the plumber")
    assert sheet_texts(notepad(home))[1] == "Milk, bread and eggs"


@case
def name_prompt_opens_with_its_outer_corner_on_the_sheet(c):
    # The prompt of a new NotePad opens with its outer corner at the sheet box's corner, over the
    # text and not over the tabs: the box starts about 63 pixels below the main window's inner
    # corner in the default layout, and a prompt placed by its inner area would stand a title
    # bar higher.
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    c.desk.key("ctrl+Insert")
    prompt = q.window(r"^Qel - Create a New NotePad$")
    mx, my = c.desk.corners(main)[1]
    px, py = wait_for("the prompt placed", lambda: (lambda p: p if p[1] > 0 else None)(
        c.desk.corners(prompt)[0]))
    assert 5 <= px - mx <= 14 and 60 <= py - my <= 70, ((px, py), (mx, my))
    c.desk.activate(prompt)
    c.desk.key("Escape")
    wait_for("the prompt closed", lambda: not q.windows(r"^Qel - Create a New NotePad$"))


@case
def tray_click_hides_and_saves_a_second_click_shows(c):
    home = c.home()
    q, main = c.first_start(home)
    icon = q.tray_icon()
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("before hiding")
    c.desk.click(icon, 8, 8)
    q.wait_hidden(main)
    wait_for("the save on hiding", lambda: sheet_texts(notepad(home)).get(1) == "before hiding")
    c.desk.click(icon, 8, 8)
    q.wait_shown(main)
    # The caret is back in the editor box: typing goes on where it was.
    c.desk.activate(main)
    c.desk.type("!")
    c.desk.key("ctrl+s")
    wait_for("the typed text after showing", lambda: sheet_texts(notepad(home)).get(1) ==
             "before hiding!")


def window_keys(path):
    text = open(path, "rb").read().decode("cp1252")
    return {k: re.search(r"\r\n" + k + r"=(-?\d+)\r\n", text).group(1)
            for k in ("Qel_Left", "Qel_Top", "Qel_Width", "Qel_Height")}


@case
def without_a_tray_hiding_minimises_and_saves(c):
    c.desk.stop_tray()
    try:
        home = c.home()
        q, main = c.first_start(home)
        c.desk.activate(main)
        q.click_sheet(main, 1)
        c.desk.type("no tray here")
        c.desk.key("ctrl+h")
        wait_for("the window minimised", lambda: c.desk.iconic(main))
        wait_for("the save on hiding", lambda: sheet_texts(notepad(home)).get(1) ==
                 "no tray here")
    finally:
        c.end()
        c.desk.start_tray()


@case
def tray_through_status_notifier_item(c):
    # The desktops of today show tray icons that register on the session bus; a click on one
    # reaches the program as a call of the item's Activate.
    bus = {"DBUS_SESSION_BUS_ADDRESS": c.session_bus()}
    items = os.path.join(c.dir, "items")
    c.spawn("watcher", [os.path.join(HERE, "sni_watcher.py"), items], env=bus)
    wait_for("the watcher on the bus", lambda: "org.kde.StatusNotifierWatcher" in c.desk.run(
        ["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
         "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"],
        check=False, env_extra=bus))
    home = c.home()
    q = c.start(home, env=bus)
    q.answer_welcome()
    main = q.main_window()
    item = wait_for("the item's registration",
                    lambda: os.path.exists(items) and open(items).readline().split())

    def call(method, *args):
        return c.desk.run(["gdbus", "call", "--session", "--dest", item[0], "--object-path",
                           item[1], "--method", method] + list(args), env_extra=bus)
    tip = call("org.freedesktop.DBus.Properties.Get", "org.kde.StatusNotifierItem", "ToolTip")
    assert "Qel - Qel v4.10 by Brenhold" in tip, tip
    try:
        q.tray_icon(timeout=0)
        raise AssertionError("the icon is in the X11 tray too")
    except Failure:
        pass
    call("org.kde.StatusNotifierItem.Activate", "0", "0")
    q.wait_hidden(main)
    call("org.kde.StatusNotifierItem.Activate", "0", "0")
    q.wait_shown(main)


@case
def text_copied_in_another_client_lands_in_the_history_sheet(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    # The tab's pop-up: ClipBoard History, Store ClipBoard History in the Selected Tab.
    before = set(q.windows(".*"))
    c.desk.click(main, 17, 40, button=3)
    menus = wait_for("the pop-up menu", lambda: set(q.windows(".*")) - before)
    c.desk.key("h", "t")
    wait_for("the pop-up menu to close", lambda: not any(c.desk.mapped(m) for m in menus))
    c.desk.copy("copied elsewhere")
    # Hiding saves what changed: hide and show until the capture has reached the file.
    icon = q.tray_icon()

    def captured():
        c.desk.click(icon, 8, 8)
        q.wait_hidden(main)
        found = "copied elsewhere" in sheet_texts(notepad(home)).get(1, "")
        c.desk.click(icon, 8, 8)
        q.wait_shown(main)
        return found
    wait_for("the copied text in sheet 1", captured, timeout=10, interval=0.2)


@case
def password_protected_notepad_reopens_with_its_password(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("my secret plans")
    c.desk.key("ctrl+shift+F12")
    c.desk.activate(q.window(r"Set PassWord"))
    c.desk.type("open sesame")
    c.desk.key("Tab")
    c.desk.type("open sesame")
    c.desk.key("Return")
    wait_for("the enciphered save", lambda: sheet_texts(notepad(home)).get(1, "") not in
             ("", "my secret plans"))
    with open(notepad(home), "rb") as f:
        assert b"my secret plans" not in f.read()
    # The backup made before holds the NotePad in clear: Qel offers to encipher it (Yes).
    backup = notepad(home) + ".Backup-01.log"
    with open(backup, "rb") as f:
        assert b"ENCRYPTED FILE!]" not in f.read()
    c.desk.activate(q.window(r"Qel Warning"))
    c.desk.key("Return")
    wait_for("the backup enciphered", lambda: b"ENCRYPTED FILE!]" in open(backup, "rb").read())
    q.quit(q.main_window())

    q = c.start(home)
    c.desk.activate(q.window(r"PassWord Required"))
    c.desk.type("open sesame")
    c.desk.key("Return")
    main = q.main_window()
    c.desk.activate(main)
    c.desk.click(main, 250, 150)
    c.desk.key("ctrl+l", "ctrl+c")
    wait_for("the deciphered text", lambda: c.desk.clipboard() == "my secret plans")


@case
def pasted_text_in_any_script_stays_once_the_notepad_is_unicode(c):
    text = "Café € Привет 日本 😀"
    # On the clipboard before Qel starts, so that its first activation offers Paste.
    c.desk.copy(text)
    wait_for("the text on the clipboard", lambda: c.desk.clipboard() == text)
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.key("ctrl+v")
    # The NotePad is still readable by earlier versions: Qel asks which it should be.
    question = q.window(r"^Qel - Unicode NotePad\?$")
    c.desk.screenshot(os.path.join(c.dir, "question.png"))
    c.desk.activate(question)
    c.desk.key("alt+y")
    wait_for("the question to close", lambda: not q.windows(r"Unicode NotePad"))
    c.desk.activate(main)
    c.desk.key("ctrl+s")
    wait_for("the Unicode form on disk", lambda: sheet_texts(notepad(home)).get(1) == text)
    with open(notepad(home), "rb") as f:
        assert b"\r\n[Qel UTF-8 v4.10 by Brenhold - " in f.read()
    q.quit(main)

    q = c.start(home)
    main = q.main_window()
    c.desk.activate(main)
    c.desk.click(main, 250, 150)
    c.desk.key("ctrl+l", "ctrl+c")
    wait_for("the text back in the sheet", lambda: c.desk.clipboard() == text)
    assert not q.windows(r"Unicode NotePad"), "asked again in the Unicode form"
    # Switch Case keeps every script: the selection becomes upper case.
    c.desk.key("ctrl+w", "ctrl+c")
    wait_for("the text in upper case", lambda: c.desk.clipboard() == text.upper())


@case
def quitting_saves(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("typed just before quitting")
    q.quit(main)
    assert sheet_texts(notepad(home))[1] == "typed just before quitting"


@case
def started_with_m_waits_hidden_in_the_tray(c):
    # The start at login: "/M" hides the window into the tray at once; a click brings it. The
    # place and size saved then are the outer ones the NotePad gave, not the inner area taken
    # for them, so the window does not creep from session to session.
    home = c.home()
    q, main = c.first_start(home)
    q.quit(main)
    before = window_keys(notepad(home))
    q = c.start(home, args=["/M"])
    icon = q.tray_icon()
    main = wait_for("the hidden main window", lambda: c.desk.search(
        "--all", "--pid", str(q.proc.pid), "--name", MAIN_CAPTION, visible=False))[0]
    q.wait_hidden(main)
    c.desk.click(icon, 8, 8)
    q.wait_shown(main)
    c.desk.activate(main)
    c.desk.key("ctrl+s")
    c.desk.activate(q.window(r"^Qel Warning!$"))  # nothing changed: save anyway?
    c.desk.key("alt+y")
    wait_for("the save", lambda: not q.windows(r"^Qel Warning!$"))
    q.quit(main)
    assert window_keys(notepad(home)) == before, (window_keys(notepad(home)), before)


@case
def second_start_brings_the_first_forward_out_of_the_tray(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.click(q.tray_icon(), 8, 8)
    q.wait_hidden(main)
    second = c.start(home)
    code = second.wait_exit()
    assert code == 0, code
    q.wait_shown(main)
    wait_for("the first program's window active", lambda: c.desk.run(
        ["xdotool", "getactivewindow"], check=False).strip() == str(main))
    assert q.alive()


@case
def installed_program_keeps_notepads_in_the_users_data_folder(c):
    prefix = os.path.join(c.dir, "usr")
    c.desk.run(["cmake", "--install", c.opts.build_dir, "--prefix", prefix], timeout=60)
    data = os.path.join(c.dir, "data")
    q = c.start(None, program=os.path.join(prefix, "bin", "Qel"),
                env={"XDG_DATA_HOME": data})
    q.answer_welcome()
    q.main_window()
    # The companion files come from the installation: no warning about them.
    assert not q.windows(r"^Qel Warning!$"), "a warning shows at start"
    folder = os.path.join(data, "Qel")
    wait_for("the NotePad in the data folder", lambda: os.path.exists(notepad(folder)))
    assert stat.S_IMODE(os.stat(folder).st_mode) == 0o700, oct(os.stat(folder).st_mode)
    assert not os.path.exists(os.path.join(prefix, "bin", "Qel.boot"))
    assert os.path.isfile(os.path.join(prefix, "share", "doc", "qel", "copyright"))
    # The help viewer reads the installed help file too.
    c.desk.activate(q.main_window())
    c.desk.key("F1")
    viewer = q.window(r"^Qel Help$")
    c.desk.activate(viewer)
    c.desk.click(viewer, 500, 150)  # the topic's text, right of the list
    c.desk.key("ctrl+a", "ctrl+c")
    wait_for("the help's first topic", lambda: "Choose a topic" in c.desk.clipboard())


@case
def first_start_on_wayland_types_saves_and_quits(c):
    # Natively on the compositor: its windows are not X windows, so the program's own protocol
    # log tells when a window is up and has the keyboard; the keys reach it through the
    # compositor's window.
    env, compositor = c.wayland()
    home = c.home()
    q = c.start(home, env=env)
    at = q.wait_wayland_focus("Qel Welcome!")
    c.desk.activate(compositor)
    c.desk.key("Return")
    q.wait_wayland_focus(r"Qel - Qel v4\.10 by Brenhold", at)
    c.desk.type("typed on Wayland")
    c.desk.key("ctrl+s")
    wait_for("the text on disk", lambda: sheet_texts(notepad(home)).get(1) == "typed on Wayland")
    at = len(q.log())
    c.desk.key("ctrl+q")
    q.wait_wayland_focus("Qel Warning!", at)
    c.desk.key("shift+Tab", "space")
    code = q.wait_exit()
    assert code == 0, code


@case
def on_a_wayland_session_xwayland_records_what_wayland_clients_copy(c):
    # A Wayland session with XWayland: Qel takes X11 by itself, where its clipboard history
    # records what a Wayland client copies while Qel's window is hidden.
    home = c.home()
    q, main = c.first_start(home)
    q.quit(main)
    with open(notepad(home), "rb") as f:
        content = f.read()
    assert b"\r\nTab=00\r\n" in content
    with open(notepad(home), "wb") as f:  # the history into sheet 1
        f.write(content.replace(b"\r\nTab=00\r\n", b"\r\nTab=01\r\n"))
    env, compositor, xwayland = c.wayland(xwayland=True)
    del env["WAYLAND_DEBUG"]
    q = c.start(home, args=["/M"], env=dict(env, DISPLAY=xwayland))
    on_x = {"DISPLAY": xwayland}
    wait_for("Qel's window on XWayland", lambda: "Qel - Qel v4.10" in c.desk.run(
        ["xwininfo", "-root", "-tree"], check=False, env_extra=on_x))
    def on_xwayland_clipboard(text):
        try:
            return c.desk.run(["xclip", "-o", "-selection", "clipboard"], check=False,
                              timeout=2, env_extra=on_x) == text
        except Failure:  # the clipboard's owner has not answered yet: ask again
            return False

    # The compositor hands each text to XWayland's clipboard; Qel's next tick takes it from
    # there. What the clipboard holds when Qel starts is no new copy, and the window's showing
    # does not tell when Qel has read it: a first copy, seen on XWayland and given a few ticks,
    # settles that, and the second is the one to find in the history.
    for i, text in enumerate(("copied first", "copied on Wayland")):
        c.spawn("wl-copy-%d" % i, ["wl-copy", "--foreground", text],
                env={"WAYLAND_DISPLAY": env["WAYLAND_DISPLAY"]})
        wait_for("the copy on XWayland's clipboard", lambda: on_xwayland_clipboard(text),
                 timeout=15)
        time.sleep(2)  # a few ticks: nothing outside the program shows a capture before a save
    q.proc.send_signal(signal.SIGTERM)  # ends as a session's end does: saving
    assert q.wait_exit() == 0
    assert "copied on Wayland" in sheet_texts(notepad(home)).get(1, ""), \
        sheet_texts(notepad(home))


@case
def alarm_set_in_its_window_rings_at_its_minute(c):
    # On the real clock: the alarm is set for the nearest minute that leaves time to set it and
    # confirm, so the case waits up to a minute for it. The program keeps UTC, as the case does.
    # The desktop has a sound server and a notification service; at the ring the user is typing
    # in another program.
    bus, notices_file = c.notifier()
    sound = c.sound_server()
    home = c.home()
    q = c.start(home, env=dict(TZ="UTC", **bus, **sound))
    q.answer_welcome()
    main = q.main_window()
    c.desk.activate(main)
    c.desk.key("ctrl+a")
    settings = q.window(r"^Qel - Alarm/Scheduler Settings$")
    c.desk.activate(settings)
    # Add makes an entry of the present minute; then its message, and its moment field by field
    # (the date too: the nearest minute may be in the next day or year).
    c.desk.key("alt+a")

    def message_typed():
        # The button's shortcut clicks a moment later; until then the message box is disabled
        # and the keys reach the list (whose Ctrl+C copies its row).
        c.desk.key("alt+m", "ctrl+a")
        c.desk.type("Time for tea")
        c.desk.key("ctrl+a", "ctrl+c")
        return c.desk.clipboard() == "Time for tea"
    wait_for("the message typed into the new alarm", message_typed, interval=0.2)
    now = time.time()
    due = (now // 60 + 1) * 60
    if due - now < 8:  # too near to set the moment and confirm before it comes
        due += 60
    at = time.gmtime(due)
    c.desk.key("alt+y")  # the year box selects its text on the focus
    c.desk.type(str(at.tm_year))
    c.desk.key("Tab")
    c.desk.choose(at.tm_mon, 13)  # "ALL", "01-Jan." ... "12-Dec."
    c.desk.key("alt+d")
    c.desk.choose(9 + at.tm_mday, 41)  # "ALL", seven weekdays, "WDays", "WEnd", the 31 days
    c.desk.key("alt+i")
    c.desk.choose(1 + at.tm_hour, 25)  # "ALL", "12 AM" ... "11 PM"
    c.desk.key("Tab")
    c.desk.choose(1 + at.tm_min, 61)  # "ALL", "00" ... "59"
    c.desk.key("alt+o")
    q.wait_hidden(settings)
    assert time.time() < due, "its minute came before the alarm was confirmed"

    def entry():
        lines = alarm_lines(notepad(home))
        assert len(lines) == 1, lines
        return lines[0]
    hour = f"{(at.tm_hour + 11) % 12 + 1:02d}:{at.tm_min:02d}  {'AM' if at.tm_hour < 12 else 'PM'}"
    line = entry()
    assert (line[:3], line[8:12], line[14:16], line[24:29].strip()[:-2], line[35:44]) == \
        (" ON", str(at.tm_year), f"{at.tm_mon:02d}", str(at.tm_mday), hour), line
    assert line.endswith("Time for tea") and line[59:66].strip() == "0", line

    # Another program has the keyboard, and the user types into it from before the ring until
    # well past the first second of the alarm's window.
    c.spawn("xev", ["stdbuf", "-oL", "xev", "-geometry", "300x200+950+750"])
    other = wait_for("the other program's window", lambda: c.desk.search("--name",
                                                                         "^Event Tester$"))[0]
    c.desk.activate(other)
    sounds = len(c.log("pactl"))
    typed = []
    stop = threading.Event()

    def typing():
        while not stop.is_set():
            c.desk.run(["xdotool", "type", "--delay", "40", "x" * 10])
            typed.append(10)
    time.sleep(max(0.0, due - 2 - time.time()))
    typist = threading.Thread(target=typing)
    typist.start()
    try:
        message = q.window(r"^Qel Alarm!$", timeout=due - time.time() + 15)
        rang = time.time()
        time.sleep(2.5)
    finally:
        stop.set()
        typist.join(timeout=10)
    assert rang >= due, f"it rang {due - rang:.1f} s before its minute"
    assert c.desk.mapped(message), "the keys typed elsewhere closed the alarm's window"
    assert c.desk.active() == str(other), "the alarm's window took the focus"
    wait_for(f"the {sum(typed)} keys in the other program", lambda: c.log("xev").count(
        "KeyPress event") == sum(typed), timeout=5)

    # Its sound, and one notice of it.
    c.wait_sound("alarm-clock-elapsed", after=sounds)
    shown, _ = wait_for("the notice", lambda: notices(notices_file)[0] and
                        notices(notices_file))
    assert len(shown) == 1, shown
    notice = shown[0]
    assert (notice["summary"], notice["body"], notice["app_icon"], notice["urgency"]) == \
        ("Qel Alarm!", "Time for tea", "qel", 2), notice
    assert "default" in notice["actions"][::2], notice

    # Picking the notice brings the alarm's window forward, its text box taking the keys.
    c.desk.run(["gdbus", "call", "--session", "--dest", NOTIFICATIONS, "--object-path",
                "/org/freedesktop/Notifications", "--method", "org.example.qel.E2E.Pick",
                str(notice["id"])], env_extra=bus)
    wait_for("the alarm's window in front", lambda: c.desk.active() == str(message))
    c.desk.key("ctrl+a", "ctrl+c")
    # A short message stands on the box's second line.
    wait_for("the alarm's message", lambda: c.desk.clipboard() == "\nTime for tea")

    # Repeat: its window stands just below the alarm's window, frame and all, centred on it.
    c.desk.key("alt+r")
    repeat = q.window(r"^Qel Alarm! - Repeat \[Time for tea\]$")
    c.desk.activate(repeat)
    below, ringing = c.desk.frame(repeat)[0], c.desk.frame(message)[0]
    c.desk.screenshot(os.path.join(c.dir, "repeat.png"))  # to look at: both windows whole
    assert below[1] == ringing[1] + ringing[3], (below, ringing)
    assert abs((below[0] + below[2] / 2) - (ringing[0] + ringing[2] / 2)) <= 1, (below, ringing)
    c.desk.key("Escape")  # no repeat after all; the alarm's window goes with it
    q.wait_hidden(repeat)
    q.wait_hidden(message)
    wait_for("the notice withdrawn", lambda: notice["id"] in notices(notices_file)[1])
    assert len(notices(notices_file)[0]) == 1
    c.desk.activate(main)
    c.desk.key("ctrl+s")
    wait_for("the rung alarm's counter on disk", lambda: entry()[59:66].strip() == "1")
    assert entry()[:45] == line[:45], (entry(), line)
    assert not alarm_lines(notepad(home))[1:], "a delayed copy after Cancel"


@case
def refused_repeat_count_beeps_through_the_sound_server(c):
    # The settings window at the screen's right edge: its repeat window opens wholly on the
    # screen, and a count of 0 with a unit is refused with the theme's bell.
    sound = c.sound_server()
    home = c.home()
    q = c.start(home, env=sound)
    q.answer_welcome()
    main = q.main_window()
    c.desk.activate(main)
    c.desk.key("ctrl+a")
    settings = q.window(r"^Qel - Alarm/Scheduler Settings$")
    outer = c.desk.frame(settings)[0]
    c.desk.run(["xdotool", "windowmove", str(settings), str(1280 - outer[2] // 2),
                str(1024 - outer[3] // 2)])
    wait_for("the settings window at the edge",
             lambda: c.desk.frame(settings)[0][0] >= 1280 - outer[2] // 2 - 10)
    c.desk.activate(settings)
    c.desk.key("alt+a")
    title = r"^Qel - Alarm/Scheduler Settings - Repeat Alarm\(s\)$"

    def repeat_window():
        # Add clicks a moment after its shortcut; until then the repeat button is disabled.
        c.desk.key("alt+e")
        return q.windows(title) and q.window(title, timeout=2)
    repeat = wait_for("the repeat window", repeat_window, interval=0.3)
    c.desk.activate(repeat)
    placed = c.desk.frame(repeat)[0]
    c.desk.screenshot(os.path.join(c.dir, "repeat.png"))  # to look at: the list and the window
    assert placed[0] >= 0 and placed[1] >= 0 and placed[0] + placed[2] <= 1280 and \
        placed[1] + placed[3] <= 1024, placed
    sounds = len(c.log("pactl"))
    c.desk.key("0", "Tab", "Down", "Return")  # a count of 0 "Minutes"
    c.wait_sound("bell", after=sounds)
    assert c.desk.mapped(repeat), "the refused count closed the repeat window"
    assert "alarm-clock-elapsed" not in c.log("pulseaudio")
    c.desk.key("Escape")
    q.wait_hidden(repeat)


@case
def options_window_sets_always_on_top_which_holds_after_a_restart(c):
    home = c.home()
    q, main = c.first_start(home)
    assert "_NET_WM_STATE_ABOVE" not in c.desk.wm_state(main)
    c.desk.activate(main)
    c.desk.key("alt+n")  # the toolbar's "Optio&ns..."
    options = q.window(r"^Qel - Customize Options of the Current NotePad$")
    c.desk.activate(options)
    c.desk.key("alt+y", "alt+o")  # "Alwa&ys on Top.", OK
    q.wait_hidden(options)
    wait_for("the main window on top", lambda: "_NET_WM_STATE_ABOVE" in c.desk.wm_state(main))
    wait_for("the setting on disk", lambda: "\r\nAlwaysOnTop=1\r\n" in
             open(notepad(home), "rb").read().decode("cp1252"))
    q.quit(main)
    q = c.start(home)
    main = q.main_window()
    wait_for("the main window on top after a restart",
             lambda: "_NET_WM_STATE_ABOVE" in c.desk.wm_state(main))


def every_file(home):
    """Every file of a NotePad folder with its bytes (but the lock of the program running)."""
    files = {}
    for name in sorted(os.listdir(home)):
        if name == "Qel.lock":
            continue
        path = os.path.join(home, name)
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as f:
                files[name] = f.read()
    return files


@case
def sigterm_at_each_question_leaves_every_file_as_it_was(c):
    # A logout or shutdown (SIGTERM) while a question, the password window or a browser is up.
    # During a load (start-up's, Open's) nothing may be written: every file stays byte for byte.
    # Where a whole NotePad is open (New's name, the backup browser, the password window, the
    # message after a failed Open), the session's end saves that one, and only that one.
    base = c.home()
    q, main = c.first_start(base)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("kept text")
    c.desk.key("ctrl+s")
    wait_for("the first save", lambda: sheet_texts(notepad(base)).get(1) == "kept text")
    q.quit(main)
    # The same NotePad with a password, as Work.ini beside it.
    secret = c.home()
    shutil.copy(notepad(base), notepad(secret))
    shutil.copy(os.path.join(base, "Qel.boot"), secret)
    q = c.start(secret)
    main = q.main_window()
    c.desk.activate(main)
    c.desk.key("ctrl+shift+F12")
    c.desk.activate(q.window(r"Set PassWord"))
    c.desk.type("open sesame")
    c.desk.key("Tab")
    c.desk.type("open sesame")
    c.desk.key("Return")
    wait_for("the enciphered save", lambda: b"kept text" not in open(notepad(secret), "rb").read())
    # The backup the save made is left as it is (Cancel to the question about it).
    c.desk.activate(q.window(r"Qel Warning"))
    c.desk.key("Escape")
    q.quit(main)
    shutil.copy(notepad(secret), os.path.join(base, "Work.ini"))

    def fresh(encrypted=False, current=None):
        home = c.home()
        for name in os.listdir(base):
            shutil.copy(os.path.join(base, name), home)
        if encrypted:
            shutil.copy(notepad(secret), notepad(home))
        if current is not None:
            current(notepad(home))
        return home

    def end(q, home, saved=False):
        """SIGTERM while the question is up: the program ends; every file is as it was, or with
        saved only the open NotePad's (Qel.ini and its backups) differ, and it keeps its text."""
        before = every_file(home)
        os.kill(q.proc.pid, signal.SIGTERM)
        code = q.wait_exit()
        assert code == 0, code
        after = every_file(home)
        if saved:
            mine = lambda name: name == "Qel.ini" or name.startswith("Qel.ini.Backup-")
            before = {k: v for k, v in before.items() if not mine(k)}
            after = {k: v for k, v in after.items() if not mine(k)}
            assert sheet_texts(notepad(home)).get(1) == "kept text"
        changed = sorted(k for k in set(before) | set(after) if before.get(k) != after.get(k))
        assert not changed, f"changed by the end: {changed}"

    def corrupt(path):
        with open(path, "wb") as f:
            f.write(b"[Qel NotePad]\r\nnothing a NotePad holds\r\n")

    def oversized(path):
        with open(path, "wb") as f:
            f.truncate(65 * 1024 * 1024)  # larger than any NotePad: not read

    def warning(q, title=r"^Qel Warning!$", not_this=None):
        return wait_for("the question", lambda: next(
            (w for w in q.windows(title) if w != not_this and c.desk.mapped(w)), None))

    # Start-up: the corrupted current NotePad's two questions.
    home = fresh(current=corrupt)
    q = c.start(home)
    warning(q)
    end(q, home)
    home = fresh(current=corrupt)
    q = c.start(home)
    first = warning(q)
    c.desk.activate(first)
    c.desk.key("alt+y")
    warning(q, not_this=first)  # "Do You REALLY Want to Delete the Current NotePad?"
    end(q, home)
    # A current NotePad that cannot be read.
    home = fresh(current=oversized)
    q = c.start(home)
    warning(q, r"^Qel Fatal Error!$")
    end(q, home)
    # The password window of the current NotePad, and the message after a wrong password.
    home = fresh(encrypted=True)
    q = c.start(home)
    q.window(r"PassWord Required")
    end(q, home)
    home = fresh(encrypted=True)
    q = c.start(home)
    c.desk.activate(q.window(r"PassWord Required"))
    c.desk.type("not the password")
    c.desk.key("Return")
    warning(q, r"^Qel Fatal Error!$")
    end(q, home)

    # Open: the password window of the NotePad opened (a later start hands "/OPEN:" over), and
    # the message after a wrong password, where the NotePad before is still whole.
    home = fresh()
    q = c.start(home)
    q.main_window()
    c.start(home, args=["/OPEN:Work"]).wait_exit()
    q.window(r"PassWord Required")
    end(q, home)
    home = fresh()
    q = c.start(home)
    q.main_window()
    c.start(home, args=["/OPEN:Work"]).wait_exit()
    c.desk.activate(q.window(r"PassWord Required"))
    c.desk.type("not the password")
    c.desk.key("Return")
    warning(q)
    end(q, home, saved=True)

    # New's name, the backup browser, the password window: the open NotePad is whole.
    for keys, title in (("ctrl+Insert", r"^Qel - Create a New NotePad$"),
                        ("ctrl+k", r"^Qel - Restore a Backup File$"),
                        ("ctrl+shift+F12", r"Set PassWord")):
        home = fresh()
        q = c.start(home)
        main = q.main_window()
        c.desk.activate(main)
        c.desk.key(keys)
        q.window(title)
        end(q, home, saved=True)


# ---- The runner ----------------------------------------------------------------------------

# ---- screen readers and the sheet keys ---------------------------------------------------------

ATSPI_LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
# The roles a user reaches, each of which a screen reader must be able to name.
ATSPI_CONTROLS = {"push button", "toggle button", "check box", "radio button", "text",
                  "password text", "combo box", "list", "page tab", "spin button", "slider",
                  "menu item", "check menu item"}


def accessibility_bus(c):
    """A session bus of the case's own with the AT-SPI bus on it; the environment that makes a
    program (and the tree reader) use them. Skips the case where AT-SPI cannot start here."""
    launcher = next((p for p in ATSPI_LAUNCHERS if os.access(p, os.X_OK)), None)
    if not launcher:
        raise Skip("AT-SPI is not installed (at-spi2-core; tools/deps.sh installs it)")
    probe = subprocess.run(["/usr/bin/python3", "-c", "import pyatspi"], capture_output=True,
                           timeout=20)
    if probe.returncode != 0:
        raise Skip("pyatspi is not importable (python3-pyatspi; tools/deps.sh installs it): " +
                   probe.stderr.decode(errors="replace").strip()[-200:])
    bus = {"DBUS_SESSION_BUS_ADDRESS": c.session_bus()}
    c.spawn("atspi", [launcher, "--launch-immediately", "--a11y=1"], env=bus)

    def address():
        out = c.desk.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                          "--object-path", "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"],
                         check=False, env_extra=bus, timeout=5)
        return "unix:" in out
    try:
        wait_for("the AT-SPI bus", address, timeout=15, interval=0.2)
    except Failure:
        raise Skip("the AT-SPI bus did not start: " + c.log("atspi")[-300:])
    return dict(bus, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def atspi_windows(c, q, env, want, timeout=20):
    """The program's top-level windows as AT-SPI shows them, once want(windows) holds: each a
    dict of name, role and nodes (role, name, states, depth)."""
    last = {}

    def read():
        out = c.desk.run(["/usr/bin/python3", os.path.join(HERE, "atspi_tree.py"),
                          str(q.proc.pid), "--timeout", "15"], check=False, env_extra=env,
                         timeout=20)
        try:
            last["tree"] = json.loads(out)
        except ValueError:
            last["tree"] = {"output": out}
            return None
        windows = last["tree"].get("windows")
        return windows if windows and want(windows) else None
    try:
        return wait_for("the program's windows through AT-SPI", read, timeout=timeout,
                        interval=0.5)
    except Failure as e:
        raise Failure(f"{e}; last read: {json.dumps(last.get('tree'))[:3000]}")


def atspi_window(windows, caption):
    return next((w for w in windows if re.search(caption, w["name"])), None)


def unnamed_controls(window):
    return [f"{n['role']} at depth {n['depth']}" for n in window["nodes"]
            if n["role"] in ATSPI_CONTROLS and "showing" in n["states"] and not n["name"].strip()]


@case
def screen_readers_read_every_window_through_atspi(c):
    env = accessibility_bus(c)
    home = c.home()
    q = c.start(home, env=env)
    q.answer_welcome()
    main = q.main_window()
    c.desk.activate(main)
    q.click_sheet(main, 3)
    c.desk.type("Milk")
    # Rename the third tab from its pop-up ("Rena&me the Selected Tab...").
    c.desk.click(main, 17 + 30 * 2, 40, button=3)
    time.sleep(0.3)
    c.desk.key("m")
    rename = q.window(r"^Qel - Rename the 3rd Tab$")
    c.desk.activate(rename)
    c.desk.key("ctrl+a")
    c.desk.type("Shopping")
    c.desk.key("Return")
    q.wait_hidden(rename)

    def main_named(windows):
        w = atspi_window(windows, MAIN_CAPTION)
        return w and any(n["role"] == "text" and n["name"] == "Sheet 3: Shopping"
                         for n in w["nodes"])
    windows = atspi_windows(c, q, env, main_named)
    w = atspi_window(windows, MAIN_CAPTION)
    tabs = [n["name"] for n in w["nodes"] if n["role"] == "page tab"]
    assert tabs == ["Sheet 1", "Sheet 2", "Sheet 3: Shopping", "Sheet 4", "Sheet 5", "Sheet 6",
                    "Sheet 7"], tabs
    roles = {n["name"]: n["role"] for n in w["nodes"] if n["role"] in ATSPI_CONTROLS}
    for name in ("Find...", "Options...", "Alarm...", "Quit..."):
        assert roles.get(name) in ("push button", "toggle button"), (name, roles.get(name))
    for name in ("Sort", "troS", "Help...", "Hide"):
        assert roles.get(name) == "push button", (name, roles.get(name))
    missing = unnamed_controls(w)
    assert not missing, f"the main window's controls without a name: {missing}"

    # A sheet key: the box now reads as the next sheet.
    c.desk.activate(main)
    c.desk.key("ctrl+Next")
    atspi_windows(c, q, env, lambda ws: any(
        n["role"] == "text" and n["name"] == "Sheet 4" and "showing" in n["states"]
        for n in atspi_window(ws, MAIN_CAPTION)["nodes"]))
    c.desk.key("ctrl+Prior")

    # The Find, Options and Alarm/Scheduler windows, each read while it is up.
    for keys, caption, close in (
            (["ctrl+f"], r"^Qel - Find & Replace a Text in the Sheets$", "Escape"),
            (["alt+n"], r"^Qel - Customize Options of the Current NotePad$", "Escape"),
            (["ctrl+a"], r"^Qel - Alarm/Scheduler Settings$", "Escape")):
        c.desk.activate(main)
        c.desk.key(*keys)
        x = q.window(caption)
        windows = atspi_windows(c, q, env, lambda ws: atspi_window(ws, caption) and len(
            atspi_window(ws, caption)["nodes"]) > 5)
        win = atspi_window(windows, caption)
        missing = unnamed_controls(win)
        assert not missing, f"{caption}: controls without a name: {missing}"
        c.desk.activate(x)
        c.desk.key(close)
        q.wait_hidden(x)
    q.quit(main)


@case
def sheet_keys_go_round_the_sheets_in_both_boxes(c):
    home = c.home()
    q, main = c.first_start(home)
    c.desk.activate(main)
    q.click_sheet(main, 1)
    c.desk.type("one")
    c.desk.key("ctrl+Tab")
    # Sheet 2 without word wrap ("&NotePad Properties", "...NO &WordWrap)" of the tab pop-up):
    # the keys go on from the other editor box.
    c.desk.click(main, 17 + 30, 40, button=3)
    time.sleep(0.3)
    c.desk.key("n", "w")
    c.desk.type("two")
    c.desk.key("ctrl+Next", "ctrl+Next", "ctrl+Next", "ctrl+Next", "ctrl+Next")
    c.desk.type("seven")
    c.desk.key("ctrl+Tab")  # round to the first
    c.desk.type(" again")
    c.desk.key("ctrl+shift+Tab")  # back round to the last
    c.desk.type(" more")
    c.desk.key("ctrl+Prior")
    c.desk.type("six")
    c.desk.key("ctrl+s")
    wait_for("the sheets on disk", lambda: sheet_texts(notepad(home)).get(6) == "six")
    texts = sheet_texts(notepad(home))
    assert (texts[1], texts[2], texts[6], texts[7]) == ("one again", "two", "six",
                                                          "seven more"), texts
    q.quit(main)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program", required=True)
    ap.add_argument("--build-dir", required=True)
    ap.add_argument("--source-dir", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    ap.add_argument("cases", nargs="*", help="names (or parts of names) of cases to run")
    opts = ap.parse_args()
    opts.program = os.path.abspath(opts.program)
    opts.build_dir = os.path.abspath(opts.build_dir)
    opts.source_dir = os.path.abspath(opts.source_dir)
    opts.out = os.path.join(opts.build_dir, "e2e")
    os.makedirs(opts.out, exist_ok=True)

    missing = missing_tools()
    if missing:
        print("e2e: missing " + ", ".join(missing) + " (tools/deps.sh installs them)")
        return 1
    chosen = [f for f in CASES if not opts.cases or any(n in f.__name__ for n in opts.cases)]

    shutil.rmtree(os.path.join(opts.out, "desktop"), ignore_errors=True)
    desk = Desktop(os.path.join(opts.out, "desktop"))
    # A kill from outside (a test timeout) still ends the X server and everything on it.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    failed = []
    skipped = []
    began = time.monotonic()
    try:
        desk.start()
        for fn in chosen:
            # A case gets a second try: a desktop shared with other work now and then misses a
            # timeout. Its first failure stays reported, with its screenshot kept beside.
            for attempt in (1, 2):
                c = Case(fn.__name__, desk, opts)
                t = time.monotonic()
                try:
                    fn(c)
                    note = " on a second try" if attempt == 2 else ""
                    print(f"PASS {fn.__name__} ({time.monotonic() - t:.1f} s){note}", flush=True)
                    break
                except Skip as e:
                    print(f"SKIP {fn.__name__}: {e}", flush=True)
                    skipped.append(fn.__name__)
                    break
                except Exception as e:
                    shot = os.path.join(c.dir, "failure.png")
                    desk.screenshot(shot)
                    print(f"FAIL {fn.__name__} ({time.monotonic() - t:.1f} s, try {attempt}): "
                          f"{type(e).__name__}: {e}", flush=True)
                    traceback.print_exc(limit=3)
                    for q in c.runs:
                        print(f"  output of Qel ({q.log_path}):\n" + q.log()[-2000:])
                    print(f"  screenshot: {shot}")
                    if attempt == 2:
                        failed.append(fn.__name__)
                finally:
                    c.end()
                if attempt == 1:
                    first = c.dir + "-first-try"
                    shutil.rmtree(first, ignore_errors=True)
                    os.rename(c.dir, first)
                    print(f"  the first try's screenshot and output are kept in {first}")
    except Exception as e:
        print(f"e2e: the desktop on {desk.display} did not start: {type(e).__name__}: {e}")
        traceback.print_exc(limit=5)
        for name in ("xvfb", "wm", "trayer"):
            path = os.path.join(desk.work, name + ".log")
            if os.path.exists(path):
                print(f"  {name}: " + open(path, errors="replace").read()[-1000:])
        print("  " + desk.run(["xwininfo", "-root", "-tree"], check=False)[:3000])
        return 1
    finally:
        desk.stop()
    print(f"{len(chosen) - len(failed) - len(skipped)} of {len(chosen)} cases passed"
          + (f" ({len(skipped)} skipped)" if skipped else "") +
          f" in {time.monotonic() - began:.1f} s")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
