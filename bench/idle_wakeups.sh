#!/usr/bin/env bash
# Wake-ups and CPU of the idle program: starts Qel with a fresh home and the default NotePad on an
# X display, lets it settle, then counts over the measuring window, from /proc, the context
# switches of all its threads and their time on the CPU.
#
#     bench/idle_wakeups.sh [build/release/app/Qel] [seconds=60] [display=:64]
#
# The display must be running (for example `Xvfb :64 -screen 0 1280x1024x24 &`).
set -euo pipefail
bin=${1:-$(dirname "$0")/../build/release/app/Qel}
secs=${2:-60}
export DISPLAY=${3:-:64}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for f in ReadMe.txt Qel.hlp FILE_ID.DIZ; do
    cp "$(dirname "$0")/../resources/$f" "$home/"
done
QEL_HOME=$home "$bin" >/dev/null 2>&1 &
pid=$!
sleep 3
xdotool key Return 2>/dev/null || true # the first run's welcome message
sleep 7

snapshot() { # switches of every thread, nanoseconds on the CPU of every thread
    local switches=0 ns=0 task v n run
    for task in /proc/"$pid"/task/*; do
        v=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task"/status)
        n=$(awk '/^nonvoluntary_ctxt_switches/ {print $2}' "$task"/status)
        read -r run _ < "$task"/schedstat
        switches=$((switches + v + n))
        ns=$((ns + run))
    done
    echo "$switches $ns"
}

read -r s0 n0 < <(snapshot)
sleep "$secs"
read -r s1 n1 < <(snapshot)
echo "threads: $(cat /proc/"$pid"/task/*/comm | tr '\n' ' ')"
awk -v s=$((s1 - s0)) -v n=$((n1 - n0)) -v d="$secs" \
    'BEGIN { printf "over %d s: %.3f wake-ups/s, %.3f ms of CPU a minute\n", d, s / d, n / 1e6 * 60 / d }'
kill -KILL "$pid" # nothing of the fresh home is worth a save
wait "$pid" 2>/dev/null || true
