#!/usr/bin/env bash
# A season of play by taps alone: a new game with the newbie guide on and followed, then 90 game
# days (seed and start time fixed) played as a keen player plays them, following the level
# screen's goals and every guide chapter as it comes. The first days are the month's (second
# route on day 1, a third flight, desk 2 and gate 2, the third route, the advert board and the
# power-saving mode, the fourth route, better seats and a restroom); the staff list's training
# guide on day 8 leads, at level 4, to the check-in desk's upgrade guide, whose tap on desk 1 the
# follower gives through the scene camera. The sign-in screen that opens itself from level 3 is
# answered with the day's card. Then desk 3 and gate 3 for the far routes, whose talks take days
# (asked on the map, heard of later): the fifth route on days 16-20, the sixth on days 38-43;
# meals and better seats on every route, second shifts on the first three routes, more flights,
# a shop, a second advert board (level 5), the welcome mail's diamonds on tired crews, and seats
# for the passengers on day 72, whose build brings the level check round (level 6).
#
# The report's daily snapshots must show level 4 by day 20, 5 by day 45 and 6 by day 90, the
# world clock moving on after every level-up, a take-off on every day after day 3, no flight
# boarding for 300 world minutes or more, cash never below zero and the desk guide done. No step
# sends a message. The same script played again on a fresh folder gives the same report apart
# from wall_seconds and disk_writes. The 90-day table (day, cash, level, routes, flights a day,
# cancellations, crew moods, guides done, and the figures the level standards read) is printed.
set -euo pipefail
airline="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
lib="$e2e_lib"
enter_work

python3 - play.json "$lib" <<'PY'
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[2])
from guided_play import *

plan, late = season_plan()
steps = day_steps(plan, late, 90, snapshots=True)
json.dump(steps, open(sys.argv[1], "w"), indent=1)
PY
[ "$(grep -c '"message"' play.json)" = 0 ] || fail "the season sends a message"

game=(--guide on --script play.json --start-time 2024-03-01T08:00:00Z --seed 11)
"$airline" run --data-dir "$work/a" "${game[@]}" --report a.json > a.log 2>&1 &
first=$!
"$airline" run --data-dir "$work/b" "${game[@]}" --report b.json > b.log 2>&1 &
second=$!
wait "$first" || fail "the first run failed" a.log 40
wait "$second" || fail "the second run failed" b.log 40

python3 - a.json b.json "$lib" <<'PY' || fail "the season does not hold together" a.log 40
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[3])
from reports import day_snapshots, second_run_problems
a, b = (json.load(open(p)) for p in sys.argv[1:3])

days, problems = day_snapshots(a, 90, "the season")
print(f"{'day':>3} {'cash':>8} {'level':>5} {'routes':>6} {'flights':>7} {'cancelled':>9} "
      f"{'moods (min/avg)':>15} {'guides':>6}  standards")
flown = 0
def minute(s):
    c = s["clock"]
    return (((c["world_year"] * 12 + c["world_month"]) * 31 + c["world_day"]) * 24 + c["world_hour"]) * 60 + \
        c["world_minute"]
for d, s in enumerate(days, 1):
    takeoffs = s["flights_flown"] - flown
    flown = s["flights_flown"]
    cancelled = s["flights_today"].get("cancel", 0)
    moods = [c["mood"] for c in s["crew_detail"]] or [0]
    st = s["level_standards"]
    print(f"{d:>3} {s['cash']:>8} {s['level']:>5} {len(s['routes']):>6} {takeoffs:>7} {cancelled:>9} "
          f"{min(moods):>7}/{sum(moods) / len(moods):<7.1f} {len(s['guides_done']):>6}  "
          f"svc {st['service']} fl {st['flights']} pax {st['passengers']} fac {st['facility_level']} "
          f"inc {st['day_income']} deco {st['decoration']}")
    if d > 3 and takeoffs < 1:
        problems.append(f"no take-off on day {d}")
    if s["cash"] < 0:
        problems.append(f"cash {s['cash']} on day {d}")
    # A level-up pauses the world clock for its preview and guides: by the next snapshot it runs again.
    if d > 1 and s["level"] > days[d - 2]["level"] and d < len(days) and minute(days[d]) <= minute(s):
        problems.append(f"the world clock stood still after the level-up on day {d}")
for level, by in ((4, 20), (5, 45), (6, 90)):
    if len(days) >= by and days[by - 1]["level"] < level:
        problems.append(f"level {days[by - 1]['level']} on day {by}, not {level}")
if a["longest_boarding_minutes"] >= 300:
    problems.append(f"a flight boarded for {a['longest_boarding_minutes']} minutes")
if 51010 not in a["guides_done"]:
    problems.append("the desk upgrade guide was not passed")
problems.extend(second_run_problems(a, b))
print(f"longest boarding {a['longest_boarding_minutes']} minutes, guides {a['guides_done']}, "
      f"level {a['level']}, {a['wall_seconds']:.0f} s")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "ok"
