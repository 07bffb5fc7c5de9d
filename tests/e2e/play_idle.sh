#!/usr/bin/env bash
# An idle player: a new game with the newbie guide on and followed (the home route, its first
# crew and two flights), then left alone for 35 game days (seed and start time fixed). The home
# route's two flights bring in less than its crew's wages and the fuel cost, so the company runs
# down slowly: each day change takes what cash there is and keeps the rest of the bills as debt.
#
# The daily snapshots, taken at 01:10 just after the day change has paid the bills, must show
# cash never below zero, a take-off on every day, the company's worth (cash less debt) on day 35
# at least 1,000 below day 5's and falling by less than 500 a day on average. The table (day,
# cash, debt, worth, level, take-offs, cancellations, crew moods) is printed.
set -euo pipefail
airline="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
lib="$e2e_lib"
enter_work

days=35
python3 - play.json "$days" <<'PY'
import json, sys
days = int(sys.argv[2])
steps = [{"guide": "follow"}, {"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
# Minute 0 is day 1 03:30; the day turns at 01:00, so 01:10 of day d + 1 closes day d.
for day in range(1, days + 1):
    steps += [{"wait": {"at_game_minute": day * 1440 - 140, "max_frames": 400000}}, {"snapshot": f"day{day}"}]
json.dump(steps, open(sys.argv[1], "w"), indent=1)
PY

"$airline" run --data-dir "$work/a" --guide on --script play.json --start-time 2024-03-01T08:00:00Z --seed 11 \
    --report a.json > a.log 2>&1 || fail "the run failed" a.log 40

python3 - a.json "$days" "$lib" <<'PY' || fail "the idle company does not run down as it should" a.log 40
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[3])
from reports import day_snapshots
a = json.load(open(sys.argv[1]))
days = int(sys.argv[2])
snaps, problems = day_snapshots(a, days, "the idle weeks")
print(f"{'day':>3} {'cash':>6} {'debt':>6} {'worth':>6} {'level':>5} {'take-offs':>9} {'cancelled':>9} "
      f"{'moods (min/avg)':>15}")
flown = 0
for d, s in enumerate(snaps, 1):
    takeoffs = s["flights_flown"] - flown
    flown = s["flights_flown"]
    moods = [c["mood"] for c in s["crew_detail"]] or [0]
    worth = s["cash"] - s["debt"]
    print(f"{d:>3} {s['cash']:>6} {s['debt']:>6} {worth:>6} {s['level']:>5} {takeoffs:>9} "
          f"{s['flights_today'].get('cancel', 0):>9} {min(moods):>7}/{sum(moods) / len(moods):<7.1f}")
    if s["cash"] < 0:
        problems.append(f"cash {s['cash']} on day {d}")
    if d > 1 and takeoffs < 1:
        problems.append(f"no take-off on day {d}")
if len(snaps) == days:
    start, end = (snaps[i]["cash"] - snaps[i]["debt"] for i in (4, days - 1))
    if end > start - 1000:
        problems.append(f"worth {end} on day {days} is not 1,000 below {start} on day 5")
    if start - end >= 500 * (days - 5):
        problems.append(f"worth fell from {start} to {end}: faster than 500 a day")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "ok"
