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

def both_shifts(n, options=True):
    return open_route(n) + hire(12003, 1, options) + hire(12004, 1, options) + close_route()

def cheer_route(n):
    return open_route(n) + cheer(12003) + cheer(12004) + close_route()

def open_route_list():
    return idle() + [{"tap": f"{main}/mf_routeBtn"},
                     {"wait": {"widget": "UI Root/routeUI(Clone)/rl_closeBtn", "max_frames": 120}},
                     {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"}, {"wait": {"open": "MainUIFrame", "max_frames": 120}}]

def cheer_advert():
    # The main screen's cheer-up advert, offered while a crew member's mood is low (the main
    # screen looks when it comes back, here from the route list): every crew member's mood
    # comes back in full.
    ok = 'UI Root/adv2RecoverFatigueDlg(Clone)/bg/btnConfirm'
    btn = 'UI Root/mainUI(Clone)/rightBtnGroup/btn_promotionByAdv'
    return open_route_list() + [{"wait": {"widget": btn, "max_frames": 600}}, {"tap": btn},
                     {"wait": {"widget": ok, "max_frames": 120}}, {"wait": {"frames": 30}}, {"tap": ok},
                     {"wait": {"widget": npc, "max_frames": 1200}}, {"wait": {"frames": 30}}, {"tap": npc},
                     {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}}]

def raise_route(n, shift=0):
    return open_route(n) + cheer(12003, "btn_salary", shift) + cheer(12004, "btn_salary", shift) + close_route()

# The errands of each day, done from 05:10 (minute 0 is day 1 03:30).
plan = {
    3: open_route(1) + flights([2]) + close_route(),
    4: build("item_10001_lv_2") + build("item_10003_lv_2"),
    5: crewed_route(3),
    6: build("item_16001_lv_1", up=True) + power_saving() + open_route(2) + flights([2]) + close_route(),
    8: staff_list(),
    9: new_route(False) + sign_in_card() + open_route(4) + hire(12003, options=True) +
       hire(12004, options=True) + flights([0, 1]) + close_route(),
    10: seats(1) + seats(2),
    11: seats(3) + seats(4) + build("item_10007_lv_1", up=True),
    12: both_shifts(1),
    14: mail() + cheer_route(2),
    15: build("item_10001_lv_3") + build("item_10003_lv_3"),
    16: ask_route(),
    18: upgrade_item(1, 12006) + upgrade_item(2, 12006) + build("item_10009_lv_1"),
    20: route_done() + crew_and_flights(5) + seats(5),
    21: both_shifts(2),
    22: upgrade_item(3, 12006) + upgrade_item(4, 12006),
    24: cheer_route(3) + both_shifts(3),
    26: open_route(1) + flights([3, 4]) + close_route() + open_route(2) + flights([3]) + close_route(),
    28: upgrade_item(5, 12006) + open_route(5) + flights([2]) + close_route(),
    30: upgrade_item(1, 12002) + upgrade_item(2, 12002),
    32: upgrade_item(3, 12002) + upgrade_item(4, 12002),
    34: open_route(3) + flights([2, 3]) + close_route(),
    36: open_route(4) + flights([2, 3]) + close_route() + build("item_16001_lv_2", up=True),
    38: ask_route(),
    43: route_done() + crew_and_flights(6) + seats(6),
    44: upgrade_item(6, 12006) + open_route(6) + flights([2]) + close_route(),
    45: cheer_route(4) + cheer_route(5),
    50: upgrade_item(1, 12006) + upgrade_item(2, 12006),
    55: upgrade_item(5, 12002) + upgrade_item(6, 12002),
    65: upgrade_item(3, 12006) + upgrade_item(4, 12006),
    70: upgrade_item(5, 12006) + upgrade_item(6, 12006),
    72: build("item_10006_lv_2", up=True),
    75: build("item_10009_lv_2"),
    # At level 6 the cash goes on the airport: the third advert board, the restrooms, the shops.
    78: build("item_16001_lv_3") + build("item_10009_lv_3"),
    82: build("item_10010_lv_1") + build("item_10012_lv_1") + build("item_10012_lv_2"),
    86: build("item_10011_lv_1") + build("item_10011_lv_2") + build("item_10013_lv_1"),
}
# Wage raises for the crews that tire most, as cash allows: each fills the crew member's mood.
# (route, shift); nobody is raised past the top wage.
raises = {27: [(4, 0)], 33: [(1, 0), (2, 0)], 40: [(5, 0), (3, 0)], 47: [(4, 0), (2, 1)], 55: [(1, 1)],
          60: [(5, 0), (6, 0)], 67: [(4, 0), (2, 1)], 76: [(1, 1)], 80: [(5, 0), (6, 0)]}
for day, crews in raises.items():
    plan[day] = plan.get(day, []) + sum((raise_route(n, shift) for n, shift in crews), [])
# Two of the session's three cheer-up adverts, on days a crew member is worn out.
for day in (65, 87):
    plan[day] = plan.get(day, []) + cheer_advert()
late = {1: new_route(True) + help_money()}
steps = [{"guide": "follow"}, {"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
for day in range(1, 91):
    if day in plan:
        steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 100, "max_frames": long_wait}}] + plan[day]
    # 23:50, before the day's flights are reset at 01:00.
    steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 1220, "max_frames": long_wait}},
              {"snapshot": f"day{day}"}]
    steps += late.get(day, [])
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
