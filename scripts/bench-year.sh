#!/usr/bin/env bash
# A game year of the grown company of the level-6 fixture (six routes, both
# shifts on three of them, a busy airport), played headless on the virtual clock
# as a keen player plays it (by taps: the session's two cheer-up adverts, the
# last diamonds on the tired crew whose wage is at the top, wage raises for the
# crews that tire next), once in a data folder on the ordinary disk and once in
# memory (/dev/shm), RUNS times each, side by side. Prints each run's wall time
# and the load, then min and median, and the flights flown and cancelled a day
# over the year (from a snapshot at 00:50 each day, before the day's flights
# are reset). Same seed, start time and script every run: the reports differ
# only in wall time and in how often each file reached the disk.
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

wall() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["wall_seconds"])' "$1"; }
load() { cut -d' ' -f1 /proc/loadavg; }

# The keen player's script. The run's minute 0 is 13:30 on the fixture's day 73; its day k's
# errands are done at 05:10 and its snapshot "dk" taken at 00:50 of the next world day.
python3 - "$disk/keen.json" "$repo/tests/e2e/lib" "$days" <<'PY'
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[2])
from guided_play import *

days = int(sys.argv[3])
# A cheer-up advert fills every crew member's mood; the session has two left. Route 4's crew
# tires fastest and is paid the top wage: it gets the fixture's four diamonds (two each).
# The others get a wage raise as their mood runs low (each fills it; nobody past the top wage).
plan = {13: cheer_advert(), 33: cheer_advert(), 53: cheer_route(4), 55: raise_route(6), 68: raise_route(5),
        74: raise_route(2), 80: raise_route(6), 84: raise_route(2, 1), 100: raise_route(2), 110: raise_route(3)}
steps = [{"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
for k in range(days):
    if k in plan:
        steps += [{"wait": {"at_game_minute": 940 + 1440 * (k - 1), "max_frames": long_wait}}] + plan[k]
    steps += [{"wait": {"at_game_minute": 680 + 1440 * k, "max_frames": long_wait}}, {"snapshot": f"d{k}"}]
json.dump(steps, open(sys.argv[1], "w"))
PY

play() {  # root folder, run number; prints the wall seconds
    rm -rf "$1/data"
    cp -r "$repo/tests/fixtures/level6/data" "$1/data"
    # The fixture's clock ended just before this start.
    "$airline" run --data-dir "$1/data" --guide off --game-days "$days" --start-time 2024-03-01T22:30:00Z \
        --script "$disk/keen.json" --content-dir "$repo/content" --seed 11 --report "$1/r$2.json" > "$1/r$2.log" 2>&1 ||
        { echo "run failed in $1" >&2; tail "$1/r$2.log" >&2; exit 1; }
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
python3 - "$disk/r1.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))
snaps = [r["snapshots"][k] for k in sorted(r["snapshots"], key=lambda k: int(k[1:]))]
flown = [b["flights_flown"] - a["flights_flown"] for a, b in zip(snaps, snaps[1:])]
cancelled = [s["flights_today"].get("cancel", 0) for s in snaps[1:]]
def line(name, v):
    return f"{name} {sum(v) / max(len(v), 1):.1f} a day (min {min(v, default=0)}, max {max(v, default=0)})"
print(f"flights over {len(flown)} days: " + line("flown", flown) + ", " + line("cancelled", cancelled))
for m in range(0, len(flown), 60):
    print(f"  days {m + 1}-{min(m + 60, len(flown))}: " + line("flown", flown[m:m + 60]) + ", " +
          line("cancelled", cancelled[m:m + 60]))
PY
if [ -n "$shm" ]; then summary "memory ($days game days)" "${m[@]}"; fi
cmp -s <(tr -d ' \n\t' < "$disk/r1.json" | sed 's/"wall_seconds":[0-9.e-]*//g; s/"disk_writes":[0-9]*//g') \
       <(tr -d ' \n\t' < "$disk/r$runs.json" | sed 's/"wall_seconds":[0-9.e-]*//g; s/"disk_writes":[0-9]*//g') ||
    echo "note: the first and last disk reports differ beyond wall time and disk writes"
