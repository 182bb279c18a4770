"""The desktop the end-to-end cases run on, and the program as a user drives it.

A Desktop is an X server of its own (Xvfb on a display it picks itself), a window manager and an
X11 system tray. A Qel is one run of the program on it with its own NotePad folder. Every wait
polls with a timeout, and every external command has one, so a case fails instead of hanging.
"""

import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import tempfile
import time

DEVNULL = subprocess.DEVNULL

TOOLS = ["Xvfb", "xdotool", "xwininfo", "xprop", "xclip", "import", "trayer", "dbus-daemon",
         "gdbus", "weston", "xev", "pulseaudio", "pactl", "stdbuf"]
WINDOW_MANAGERS = ["openbox", "twm"]
COMPANIONS = ["ReadMe.txt", "Qel.hlp", "FILE_ID.DIZ"]
TRAY_SELECTION = "_NET_SYSTEM_TRAY_S0"
# The main window's caption names the open NotePad; the other windows' start "Qel - " too.
MAIN_CAPTION = r" - Qel v[0-9.]+ by Brenhold$"


class Failure(Exception):
    pass


class Skip(Exception):
    """A case that cannot run on this machine, with the reason; reported, not failed."""


def _end_with_parent():
    # Whatever the runner's end (a test timeout's kill included), nothing it started outlives it.
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG


def spawn(argv, log_path, env, stdin=DEVNULL, **kw):
    """Starts argv in a session of its own, its output into log_path (or nowhere)."""
    log = open(log_path, "wb") if log_path else DEVNULL
    try:
        return subprocess.Popen(argv, stdin=stdin, stdout=log, stderr=subprocess.STDOUT,
                                env=env, start_new_session=True, preexec_fn=_end_with_parent,
                                **kw)
    finally:
        if log_path:
            log.close()


def wait_for(what, predicate, timeout=10.0, interval=0.05):
    """Polls predicate until it returns something true; that value is returned."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


def missing_tools():
    missing = [t for t in TOOLS if not shutil.which(t)]
    if not any(shutil.which(w) for w in WINDOW_MANAGERS):
        missing.append(" or ".join(WINDOW_MANAGERS))
    return missing


class Desktop:
    def __init__(self, work_dir):
        self.work = work_dir
        self.procs = []
        self.display = None
        home = os.path.join(work_dir, "home")
        runtime = os.path.join(work_dir, "runtime")
        os.makedirs(home, exist_ok=True)
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        keep = ("PATH", "LANG", "LC_ALL", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS")
        self.env = {k: v for k, v in os.environ.items() if k in keep}
        # Nothing of the user's own desktop leaks in: no session bus, no settings, no Wayland.
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.env.setdefault("LANG", "C.UTF-8")
        # The program ends with its windows still alive, which a sanitizer build would call leaks.
        self.env.setdefault("ASAN_OPTIONS", "detect_leaks=0")

    def _spawn(self, name, argv, **kw):
        p = spawn(argv, os.path.join(self.work, name + ".log"), self.env, **kw)
        self.procs.append(p)
        return p

    def start(self):
        # Xvfb chooses a free display itself and writes its number to the pipe.
        r, w = os.pipe()
        self._spawn("xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(w,))
        os.close(w)
        number = b""
        end = time.monotonic() + 15
        while not number.endswith(b"\n"):
            left = end - time.monotonic()
            if left <= 0 or not select.select([r], [], [], left)[0]:
                os.close(r)
                raise Failure("Xvfb did not report its display")
            chunk = os.read(r, 16)
            if not chunk:
                os.close(r)
                raise Failure("Xvfb ended at start")
            number += chunk
        os.close(r)
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

        wm = next(w for w in WINDOW_MANAGERS if shutil.which(w))
        self._spawn("wm", [wm] + (["--sm-disable"] if wm == "openbox" else []))
        if wm == "openbox":
            wait_for("the window manager", lambda: "window id #" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False))
        self.start_tray()

    def start_tray(self):
        self.tray = self._spawn("trayer", ["trayer", "--edge", "top", "--align", "right",
                                           "--widthtype", "request", "--height", "32",
                                           "--SetDockType", "true", "--transparent", "false"])

        def tray_shown():
            if self.tray.poll() is not None:
                with open(os.path.join(self.work, "trayer.log"), "rb") as f:
                    raise Failure(f"trayer ended ({self.tray.returncode}): {f.read()[-500:]!r}")
            # Its panel may stay unmapped while it holds no icon: the selection tells.
            return self.selection_owner(TRAY_SELECTION)
        wait_for("the system tray", tray_shown, timeout=20)

    def stop_tray(self):
        self.tray.terminate()
        self.tray.wait(timeout=5)
        self.procs.remove(self.tray)
        wait_for("the tray to go", lambda: not self.selection_owner(TRAY_SELECTION))

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
        for p in reversed(self.procs):
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait(timeout=5)
        self.procs = []

    def run(self, argv, check=True, timeout=10, input=None, env_extra=None):
        try:
            r = subprocess.run(argv, env=dict(self.env, **(env_extra or {})), input=input,
                               stdin=None if input is not None else DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(argv)} did not end within {timeout} s")
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {r.stderr.decode(errors='replace')}")
        return r.stdout.decode(errors="replace")

    def selection_owner(self, selection):
        """The window that owns an X selection, 0 when none does."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XGetSelectionOwner.restype = ctypes.c_ulong
        x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        dpy = x11.XOpenDisplay(self.display.encode())
        if not dpy:
            raise Failure(f"cannot open the display {self.display}")
        try:
            return x11.XGetSelectionOwner(dpy, x11.XInternAtom(dpy, selection.encode(), 0))
        finally:
            x11.XCloseDisplay(dpy)

    def search(self, *criteria, visible=True):
        argv = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + list(criteria)
        return [int(w) for w in self.run(argv, check=False).split()]

    def mapped(self, window):
        out = self.run(["xwininfo", "-id", str(window)], check=False)
        return "IsViewable" in out

    def iconic(self, window):
        """Minimised: the window manager keeps the window in its iconic state."""
        out = self.run(["xprop", "-id", str(window), "WM_STATE"], check=False)
        return "Iconic" in out

    def corners(self, window):
        """The screen points of the window's outer corner (its frame included) and of its inner
        corner (below its title bar)."""
        out = self.run(["xwininfo", "-id", str(window)], check=False)

        def get(what):
            return int(re.search(what + r":\s+(-?\d+)", out).group(1))
        inner = get("Absolute upper-left X"), get("Absolute upper-left Y")
        return ((inner[0] - get("Relative upper-left X"), inner[1] - get("Relative upper-left Y")),
                inner)

    def frame(self, window):
        """The outer and inner rectangles (x, y, width, height) of the window on the screen."""
        out = self.run(["xwininfo", "-id", str(window)], check=False)

        def get(what):
            return int(re.search(what + r":\s+(-?\d+)", out).group(1))
        x, y = get("Absolute upper-left X"), get("Absolute upper-left Y")
        w, h = get("Width"), get("Height")
        extents = re.findall(r"-?\d+", self.run(["xprop", "-id", str(window),
                                                  "_NET_FRAME_EXTENTS"], check=False))
        left, right, top, bottom = (list(map(int, extents)) + [0, 0, 0, 0])[:4]
        return (x - left, y - top, w + left + right, h + top + bottom), (x, y, w, h)

    def active(self):
        return self.run(["xdotool", "getactivewindow"], check=False).strip()

    def window_name(self, window):
        return self.run(["xdotool", "getwindowname", str(window)], check=False).strip()

    def screenshot(self, path, window="root"):
        """The whole screen, or one window (by its id) with what lies over it."""
        self.run(["import", "-display", self.display, "-window", str(window), path], check=False,
                 timeout=20)

    # Input as from the keyboard and the mouse (XTEST), into the active window.
    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)
        wait_for("the window to take the focus", lambda: self.run(
            ["xdotool", "getactivewindow"], check=False).strip() == str(window), timeout=5)

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30"] + list(keys))

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "15", text])

    def choose(self, index, count):
        """Chooses the item at index (from 0) of the focused drop-down list of count items:
        Home or End, then the arrow keys from the nearer end. Unlike typing its text (a blank
        opens the list) this reaches every item, and each step is a choice the list reports."""
        if index < count - 1 - index:
            self.key("Home", *["Down"] * index)
        else:
            self.key("End", *["Up"] * (count - 1 - index))

    def wm_state(self, window):
        """The window's _NET_WM_STATE atoms (_NET_WM_STATE_ABOVE, ...)."""
        out = self.run(["xprop", "-id", str(window), "_NET_WM_STATE"], check=False)
        return set(re.findall(r"_NET_WM_STATE_[A-Z_]+", out))

    def click(self, window, x, y, button=1):
        self.run(["xdotool", "mousemove", "--window", str(window), str(x), str(y),
                  "click", str(button)])

    def clipboard(self):
        return self.run(["xclip", "-o", "-selection", "clipboard"], check=False, timeout=5)

    def copy(self, text):
        """Copies text as another X client does: xclip keeps owning the clipboard."""
        p = spawn(["xclip", "-i", "-selection", "clipboard", "-quiet"], None, self.env,
                  stdin=subprocess.PIPE)
        p.stdin.write(text.encode())
        p.stdin.close()
        self.procs.append(p)


class Qel:
    """One run of the program on the desktop, with its NotePad folder."""

    def __init__(self, desktop, program, home, log_dir, args=(), env=None):
        self.desk = desktop
        self.home = home
        env_all = dict(desktop.env)
        if home is not None:
            env_all["QEL_HOME"] = home
        for k, v in (env or {}).items():  # None takes a variable away
            if v is None:
                env_all.pop(k, None)
            else:
                env_all[k] = v
        self.log_path = os.path.join(log_dir, "qel-%d.log" % time.monotonic_ns())
        self.proc = spawn([program] + list(args), self.log_path, env_all)

    def alive(self):
        return self.proc.poll() is None

    def windows(self, name):
        return self.desk.search("--all", "--pid", str(self.proc.pid), "--name", name)

    def window(self, name, timeout=10):
        """The program's visible window whose caption matches name, once it shows."""
        def shown():
            if not self.alive():
                raise Failure(f"Qel ended (exit code {self.proc.returncode}) while waiting "
                              f"for the window {name!r}")
            found = self.windows(name)
            return found[0] if found else None
        return wait_for(f"the window {name!r}", shown, timeout)

    def main_window(self, timeout=10):
        return self.window(MAIN_CAPTION, timeout)

    def wait_hidden(self, window, timeout=5):
        wait_for("the window to hide", lambda: not self.desk.mapped(window), timeout)

    def wait_shown(self, window, timeout=5):
        wait_for("the window to show", lambda: self.desk.mapped(window), timeout)

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"Qel did not end within {timeout} s")

    def end(self):
        if self.alive():
            self.proc.kill()
            self.proc.wait(timeout=5)

    def log(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    def wait_log(self, what, pattern, after=0, timeout=10):
        """Waits for pattern in the output past offset after; returns the offset past it."""
        def found():
            if not self.alive():
                raise Failure(f"Qel ended (exit code {self.proc.returncode}) while waiting "
                              f"for {what}")
            m = re.compile(pattern).search(self.log(), after)
            return m.end() if m else None
        return wait_for(what, found, timeout)

    def wait_wayland_focus(self, title, after=0, timeout=10):
        """On Wayland (with WAYLAND_DEBUG=1): waits until a window titled title has been made
        and the keyboard has entered one of the program's windows since."""
        at = self.wait_log(f"the window {title!r}", r'-> xdg_toplevel@\d+\.set_title\("' +
                           title + r'"\)', after, timeout)
        return self.wait_log(f"the focus in {title!r}", r"wl_keyboard@\d+\.enter\(", at,
                             timeout)

    # What the user does often.
    def answer_welcome(self):
        self.desk.activate(self.window(r"^Qel Welcome!$"))
        self.desk.key("Return")

    def click_sheet(self, main, number):
        """Clicks the tab of sheet number (from 1), then into the editor box. The tabs of a
        fresh NotePad ("-") are 30 pixels wide and start at the window's left."""
        self.desk.click(main, 17 + 30 * (number - 1), 40)
        self.desk.click(main, 250, 150)

    def quit(self, main):
        """Ctrl+Q and OK to the question; waits until the program has ended, and well."""
        self.desk.activate(main)
        self.desk.key("ctrl+q")
        self.desk.activate(self.window(r"^Qel Warning!$"))
        self.desk.key("shift+Tab", "space")  # Cancel is the default button
        code = self.wait_exit()
        if code != 0:
            raise Failure(f"Qel ended with the exit code {code}")

    def tray_icon(self, timeout=10):
        """The icon's window, embedded in the tray (xdotool's search does not reach it)."""
        def icon():
            tree = self.desk.run(["xwininfo", "-root", "-tree"], check=False)
            for w, width in re.findall(r'(0x[0-9a-f]+) "Qel": \("Qel" "Qel"\)\s+(\d+)x', tree):
                if int(width) > 1 and self.desk.mapped(int(w, 16)):
                    return int(w, 16)
            return None
        return wait_for("the tray icon", icon, timeout)

def new_home(parent, companions_from):
    """A fresh NotePad folder holding the distribution's companion files."""
    home = tempfile.mkdtemp(prefix="home-", dir=parent)
    for name in COMPANIONS:
        shutil.copy(os.path.join(companions_from, name), home)
    return home


def sheet_texts(path):
    """The texts of a NotePad file's sheets, by sheet number from 1 (plain NotePads only), in
    either form of the file: Windows-1252, or UTF-8 when its title line says so."""
    with open(path, "rb") as f:
        raw = f.read()
    content = raw.decode("utf-8" if b"\r\n[Qel UTF-8 v" in raw else "cp1252")
    return {int(n) + 1: t for t, n in re.findall(r"\nText=(.*?)_____EndOfTab(\d\d)", content,
                                                   re.S)}



def alarm_lines(path):
    """The entry lines of a NotePad file's alarm lists, in file order (plain NotePads only)."""
    with open(path, "rb") as f:
        content = f.read().decode("cp1252")
    section = content.split("\r\n[Alarm/Scheduler]\r\n", 1)[1].split("\r\n\r\n", 1)[0]
    return [line for line in section.split("\r\n") if re.match(r"( ON|OFF|Delayed)", line)]
