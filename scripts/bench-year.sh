#!/usr/bin/env bash
# A game year of the grown company of the level-6 fixture (six routes, both
# shifts on three of them, a busy airport; no script, so crews that wear out
# cancel their flights), played headless on the virtual clock, once in a data
# folder on the ordinary disk and once in memory (/dev/shm), RUNS times each,
# side by side. Prints each run's wall time and the load, then min and median.
# Same seed and start time every run: the reports differ only in wall time and
# in how often each file reached the disk.
# Usage: scripts/bench-year.sh path/to/airline [RUNS] [GAME_DAYS]
set -euo pipefail
airline="$(realpath "$1")"
runs="${2:-5}"
days="${3:-365}"
repo="$(cd "$(dirname "$0")/.." && pwd)"
disk="$(mktemp -d)"
shm=""
cleanup() { rm -rf "$disk"; if [ -n "$shm" ]; then rm -rf "$shm"; fi; }
trap cleanup EXIT
if [ -d /dev/shm ] && [ -w /dev/shm ]; then shm="$(mktemp -d /dev/shm/airline-year-XXXXXX)"; fi

wall() { tr -d ' \n\t' < "$1" | grep -o '"wall_seconds":[0-9.e-]*' | cut -d: -f2; }
load() { cut -d' ' -f1 /proc/loadavg; }

play() {  # root folder, run number; prints the wall seconds
    rm -rf "$1/data"
    cp -r "$repo/tests/fixtures/level6/data" "$1/data"
    # The fixture's clock ended just before this start.
    "$airline" run --data-dir "$1/data" --guide off --game-days "$days" --start-time 2024-03-01T22:30:00Z \
        --content-dir "$repo/content" --seed 11 --report "$1/r$2.json" > "$1/r$2.log" 2>&1 || { echo "run failed in $1" >&2; tail "$1/r$2.log" >&2; exit 1; }
    wall "$1/r$2.json"
}

summary() {  # name, figures...
    local name="$1"; shift
    printf '%s\n' "$@" | sort -g | awk -v n="$name" '{v[NR]=$1} END {printf "%s: min %.2f s, median %.2f s (%d runs)\n", n, v[1], v[int((NR+1)/2)], NR}'
}

d=(); m=()
for i in $(seq 1 "$runs"); do
    d+=("$(play "$disk" "$i")"); echo "disk run $i: ${d[-1]} s (load $(load))"
    if [ -n "$shm" ]; then m+=("$(play "$shm" "$i")"); echo "memory run $i: ${m[-1]} s (load $(load))"; fi
done
summary "disk ($days game days)" "${d[@]}"
if [ -n "$shm" ]; then summary "memory ($days game days)" "${m[@]}"; fi
cmp -s <(tr -d ' \n\t' < "$disk/r1.json" | sed 's/"wall_seconds":[0-9.e-]*//; s/"disk_writes":[0-9]*//g') \
       <(tr -d ' \n\t' < "$disk/r$runs.json" | sed 's/"wall_seconds":[0-9.e-]*//; s/"disk_writes":[0-9]*//g') ||
    echo "note: the first and last disk reports differ beyond wall time and disk writes"
