#!/usr/bin/env bash
# Start-up to the first mapped window: Qel, FeatherPad and a minimal Qt Widgets program (one main
# window shown, bench_minimal_window) on an Xvfb display of their own, without a window manager.
# Beside them, the default row also times the minimal program with one label in its window
# (bench_minimal_label): the part of a start that text alone costs, the font system's set-up.
# The runs alternate between the programs; the script prints each one's median and the ratios.
#
#     bench/startup_vs_peers.sh [BUILD_DIR] [RUNS] [default|maximal|both]
#
# default: Qel on its default NotePad, FeatherPad on an empty document. maximal: Qel on a maximal
# NotePad (64 sheets of 65,534 characters, 2,001 + 2,001 alarm lines), FeatherPad on a file with
# the text of all 64 sheets. QEL_BENCH_EXECUTABLE names another build of Qel to time instead;
# QEL_BENCH_BEFORE one to time beside it in the same alternation ("Qel before").
# A window counts when the X server maps it as a child of the root window (not override-redirect),
# as seen by xev watching the root window; the clock starts just before the program is started.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build/release}" && pwd)
runs=${2:-21}
which_rows=${3:-both}
for tool in Xvfb xev featherpad stdbuf; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n1 "$work/display")
for row in default maximal; do
    "$build/bench/bench_startup_home" "$work/$row" "$row" "$here/.."
done
qel=${QEL_BENCH_EXECUTABLE:-$build/app/Qel}

# A session bus of its own for every program alike, so none waits for one that is not there.
dbus-run-session -- python3 - "$work" "$qel" "$build/bench/bench_minimal_window" "$runs" \
    "$which_rows" "${QEL_BENCH_BEFORE:-}" "$build/bench/bench_minimal_label" \
    2> >(grep -v "Failed to set fd limit" >&2) <<'PY'
import os, select, shutil, signal, statistics, subprocess, sys, time

work, qel, minimal, runs, which, before, label = \
    sys.argv[1:4] + [int(sys.argv[4])] + sys.argv[5:8]
env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(work, "config"),
           XDG_CACHE_HOME=os.path.join(work, "cache"))
env.pop("QT_QPA_PLATFORM", None)
xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                       stdout=subprocess.PIPE, env=env)
buffered = b""


def lines(deadline):
    """The watcher's next lines, until deadline."""
    global buffered
    while True:
        if b"\n" in buffered:
            line, buffered = buffered.split(b"\n", 1)
            yield line
            continue
        left = deadline - time.perf_counter()
        if left <= 0 or not select.select([xev.stdout], [], [], left)[0]:
            return
        chunk = os.read(xev.stdout.fileno(), 65536)
        if not chunk:
            return
        buffered += chunk


def drain():
    for _ in lines(time.perf_counter() + 0.2):
        pass


def first_map(argv, cwd=None, extra=None):
    """Milliseconds from the start of argv to its first mapped top-level window."""
    drain()
    start = time.perf_counter()
    proc = subprocess.Popen(argv, cwd=cwd, env=dict(env, **(extra or {})),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped, seen = None, False
    for line in lines(start + 20):
        if line.startswith(b"MapNotify"):
            seen = True
        elif seen:
            seen = False
            if b"override NO" in line:
                mapped = (time.perf_counter() - start) * 1000
                break
    proc.send_signal(signal.SIGTERM)
    try:
        proc.wait(3)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    if mapped is None:
        sys.exit(f"no window was mapped: {' '.join(argv)}")
    return mapped


def qel_run(row, program=qel):
    home = os.path.join(work, row)
    shutil.copyfile(os.path.join(home, "Qel.ini.start"), os.path.join(home, "Qel.ini"))
    for name in ("Qel.lock",):
        if os.path.exists(os.path.join(home, name)):
            os.remove(os.path.join(home, name))
    return first_map([program], extra={"QEL_HOME": home})


def featherpad_run(row):
    shutil.rmtree(os.path.join(work, "config"), ignore_errors=True)
    argv = ["featherpad"]
    if row == "maximal":
        argv.append(os.path.join(work, row, "sheets.txt"))
    return first_map(argv)


rows = ["default", "maximal"] if which == "both" else [which]
for row in rows:
    programs = [("Qel", lambda: qel_run(row)), ("FeatherPad", lambda: featherpad_run(row))]
    if before:
        programs.append(("Qel before", lambda: qel_run(row, before)))
    if row == "default":
        programs.append(("minimal Qt", lambda: first_map([minimal])))
        programs.append(("minimal+txt", lambda: first_map([label])))
    times = {name: [] for name, _ in programs}
    for name, run in programs:  # one start each to warm the caches, not counted
        run()
    for _ in range(runs):
        for name, run in programs:
            times[name].append(run())
    med = {name: statistics.median(t) for name, t in times.items()}
    print(f"{row} NotePad, first mapped window, median of {runs} alternating runs:")
    for name in med:
        print(f"  {name:<11} {med[name]:7.1f} ms")
    print(f"  ratio Qel / FeatherPad: {med['Qel'] / med['FeatherPad']:.2f}")
    if "minimal Qt" in med:
        print(f"  ratio Qel / minimal Qt: {med['Qel'] / med['minimal Qt']:.2f}")
        print(f"  ratio minimal+txt / minimal Qt: {med['minimal+txt'] / med['minimal Qt']:.2f}")
        print(f"  ratio Qel / minimal+txt: {med['Qel'] / med['minimal+txt']:.2f}")
    if before:
        print(f"  ratio Qel before / FeatherPad: {med['Qel before'] / med['FeatherPad']:.2f}")
        if "minimal Qt" in med:
            print(f"  ratio Qel before / minimal Qt: {med['Qel before'] / med['minimal Qt']:.2f}")
xev.terminate()
PY
