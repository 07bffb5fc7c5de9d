#!/usr/bin/env bash
# A month of play as a new player plays it: a new game with the newbie guide on and followed,
# then taps alone for 30 game days (seed and start time fixed). The player follows the level
# screen's goals: the second route opened at the end of day 1 (the guide has its crew hired
# and two flights put on), a third flight on the first route on day 3, check-in desk 2 and
# boarding gate 2 on day 4, the third route on day 5, the advert board and the power-saving
# mode on day 6, the sign-in reward on day 7, the fourth route on day 9, better seats on every
# route on days 10 and 11 and a restroom that brings the level check round, the first route's
# second shift on day 12, and the welcome mail's diamonds spent on tired crews on days 14
# and 24.
#
# Messages sent where no widget exists (each one opens a screen, none opens a route, buys, or
# grants money, diamonds or stamina):
#   "SignInRewardMsg"  opens the daily sign-in screen (our main screen has no event entrance);
#                      the reward itself is taken by a tap on the day's card.
#
# The report must show at least one take-off on every game day, no flight boarding for 300
# world minutes or more, company level 4 or more by day 30, a route with both shifts seated,
# more than six guide chapters done, and more cash on day 30 than on day 10. The same script
# played again on a fresh folder gives the same report apart from wall_seconds and disk_writes.
# The day-by-day table (cash, level, take-offs, cancellations, guides done) is printed.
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

def sign_in():
    return idle() + [{"message": "SignInRewardMsg"}] + sign_in_card()

# The errands of each day, done from 05:10 (minute 0 is day 1 03:30).
plan = {
    3: open_route(1) + flights([2]) + close_route(),
    4: build("item_10001_lv_2") + build("item_10003_lv_2"),
    5: crewed_route(3),
    6: build("item_16001_lv_1", up=True) + power_saving() + open_route(2) + flights([2]) + close_route(),
    7: sign_in(),
    9: crewed_route(4, options=True),
    10: seats(1) + seats(2),
    11: seats(3) + seats(4) + build("item_10007_lv_1", up=True),
    12: open_route(1) + hire(12003, 1, True) + hire(12004, 1, True) + close_route(),
    14: mail() + open_route(2) + cheer(12003) + cheer(12004) + close_route(),
    24: open_route(2) + cheer(12003) + cheer(12004) + close_route() +
        open_route(3) + cheer(12003) + cheer(12004) + close_route(),
}
# Once the first day's snapshot is taken, its tickets pay the second route: the negotiation takes
# 20 world hours and ends on day 2; the chapters that follow the level-up tour the main screen,
# hand out help money, hire the route's crew and put two flights on.
late = {1: new_route(True) + help_money()}
steps = day_steps(plan, late, 30, snapshots=True)
json.dump(steps, open(sys.argv[1], "w"), indent=1)
PY

game=(--guide on --script play.json --start-time 2024-03-01T08:00:00Z --seed 11)
"$airline" run --data-dir "$work/a" "${game[@]}" --report a.json > a.log 2>&1 &
first=$!
"$airline" run --data-dir "$work/b" "${game[@]}" --report b.json > b.log 2>&1 &
second=$!
wait "$first" || fail "the first run failed" a.log
wait "$second" || fail "the second run failed" b.log

python3 - a.json b.json "$lib" <<'PY' || fail "the month does not hold together" a.json
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[3])
from reports import day_snapshots, second_run_problems
a, b = (json.load(open(p)) for p in sys.argv[1:3])

days, problems = day_snapshots(a, 30, "the month")
print(f"{'day':>3} {'cash':>8} {'level':>5} {'take-offs':>9} {'cancelled':>9} {'guides':>6}")
flown = 0
for d, s in enumerate(days, 1):
    takeoffs = s["flights_flown"] - flown
    flown = s["flights_flown"]
    cancelled = s["flights_today"].get("cancel", 0)
    print(f"{d:>3} {s['cash']:>8} {s['level']:>5} {takeoffs:>9} {cancelled:>9} {len(s['guides_done']):>6}")
    if takeoffs < 1:
        problems.append(f"no take-off on day {d}")
if a["longest_boarding_minutes"] >= 300:
    problems.append(f"a flight boarded for {a['longest_boarding_minutes']} minutes")
if len(days) == 30:
    if days[29]["level"] < 4:
        problems.append(f"level {days[29]['level']} on day 30")
    if days[29]["cash"] <= days[9]["cash"]:
        problems.append(f"cash {days[29]['cash']} on day 30 is not above {days[9]['cash']} on day 10")
seated = lambda c: c["pilot"] > 0 and c["hostess"] > 0
if not any(len(r["crews"]) == 2 and all(seated(c) for c in r["crews"]) for r in a["routes"]):
    problems.append("no route has both shifts seated")
if len(a["guides_done"]) <= 6:
    problems.append(f"only {len(a['guides_done'])} guide chapters done: {a['guides_done']}")
problems.extend(second_run_problems(a, b))
print(f"longest boarding {a['longest_boarding_minutes']} minutes, guides {a['guides_done']}, "
      f"level {a['level']}, {a['wall_seconds']:.0f} s")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "ok"
