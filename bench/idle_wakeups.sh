#!/usr/bin/env bash
# Wake-ups and CPU of the idle program: starts Qel with a fresh home and the default NotePad on an
# X display, lets it settle, then counts over the measuring window, from /proc, the context
# switches of all its threads and their time on the CPU. Threads that end or start inside the
# window count for the part of it they lived.
#
#     bench/idle_wakeups.sh [build/release/app/Qel] [seconds=60] [display=:64]
#
# The display must be running (for example `Xvfb :64 -screen 0 1280x1024x24 &`).
set -euo pipefail
bin=${1:-$(dirname "$0")/../build/release/app/Qel}
secs=${2:-60}
export DISPLAY=${3:-:64}
home=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$home" "$work"' EXIT
for f in ReadMe.txt Qel.hlp FILE_ID.DIZ; do
    cp "$(dirname "$0")/../resources/$f" "$home/"
done
QEL_HOME=$home "$bin" >/dev/null 2>&1 &
pid=$!
sleep 3
xdotool key Return 2>/dev/null || true # the first run's welcome message
sleep 15 # the caret rests 10 s after the last input

# Per thread: "tid switches nanoseconds-on-CPU". A thread that ends inside the window is counted
# up to the last snapshot that saw it; one that starts inside it is counted from zero.
snapshot() {
    local task v n run
    for task in /proc/"$pid"/task/*; do
        v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task"/status 2>/dev/null) || continue
        n=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task"/status 2>/dev/null) || continue
        read -r run _ < "$task"/schedstat || continue
        echo "${task##*/} $((v + n)) $run"
    done
}

snapshot > "$work/before"
sleep "$secs"
snapshot > "$work/after"
read -r switches ns < <(awk 'NR == FNR { s[$1] = $2; c[$1] = $3; next }
    { ds += $2 - s[$1]; dc += $3 - c[$1] } END { print ds, dc }' "$work/before" "$work/after")
echo "threads: $(cat /proc/"$pid"/task/*/comm | tr '\n' ' ')"
awk -v s="$switches" -v n="$ns" -v d="$secs" \
    'BEGIN { printf "over %d s: %.3f wake-ups/s, %.3f ms of CPU a minute\n", d, s / d, n / 1e6 * 60 / d }'
kill -KILL "$pid" # nothing of the fresh home is worth a save
wait "$pid" 2>/dev/null || true
