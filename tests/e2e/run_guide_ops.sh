#!/usr/bin/env bash
# The guide chapters of the kitchen, the staff and the facilities, reached by play: a new game
# with the guide on and followed (seed and start time fixed), the second route at the end of
# day 1 (and the help money it brings), a third flight on day 3, desk 2 and gate 2 on day 4, the third route on day 5 and the
# advert board on day 6, as the month's play does. On day 3 the first dish is researched and
# its completion is confirmed on the main screen: the kitchen chapter opens the food screen's
# kitchen and its dish chooser, where the player picks the dish and confirms. The advert board
# brings level 3: the training chapter shows the staff list and a crew member's card; the
# staff list opened again gives the starter books and the chapter that trains with them. A
# visit to the world map and back brings the facilities chapter, which shows the build list.
# Each chapter must end in guides_done, with nothing left running, the kitchen line cooking
# the new dish and the trained crew member at level 2.
#
# Messages: none; every step is a tap.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

python3 - play.json "$e2e_lib" <<'PY'
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[2])
from guided_play import *
food = 'UI Root/FoodUI(Clone)'
staff = 'UI Root/staffUI(Clone)'
sd = 'UI Root/staffDetailUI(Clone)'

def to_map_and_back():
    return [{"tap": f"{main}/mf_worldBtn"}, {"wait": {"state": 7, "max_frames": 600}}, {"wait": {"open": "MapFrame"}},
            {"wait": {"seconds": 2}}, {"tap": f"{world}/TopArea/btn_close"}, {"wait": {"state": 5, "max_frames": 600}},
            {"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def research():
    # The first dish is researched; its completion is confirmed with the main screen open.
    return idle() + [{"tap": f"{main}/mf_foodBtn"}, {"wait": {"widget": f"{food}/page0/scroll/grid/food_30101", "max_frames": 120}},
                     {"tap": f"{food}/page0/scroll/grid/food_30101"},
                     {"wait": {"widget": f"{food}/page0/detail/researchGroup/btn_research", "max_frames": 60}},
                     {"tap": f"{food}/page0/detail/researchGroup/btn_research"}, {"wait": {"frames": 10}},
                     {"tap": f"{food}/TopArea/btn_close"}, {"wait": {"closed": "FoodFrame", "max_frames": 120}},
                     {"wait": {"widget": npc, "max_frames": long_wait}}, {"wait": {"seconds": 3}}, {"tap": npc},
                     {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}}] + \
        [{"wait": {"guide_done": 52002, "max_frames": 6000}}, {"snapshot": "kitchen_guide"},
                  # The chapter leaves the player in the dish chooser: the new dish is picked and confirmed.
                  {"tap": f"{food}/page1/chooser/scroll/grid/food2Choose_30101"},
                  {"tap": f"{food}/page1/chooser/btn_confirm"}, {"wait": {"frames": 10}},
                  {"tap": f"{food}/TopArea/btn_close"}, {"wait": {"closed": "FoodFrame", "max_frames": 120}},
                  {"snapshot": "cooking"}]

def train():
    # The training chapter has run at level 3; the staff list opened again gives the books.
    ok = 'UI Root/commonDlg(Clone)/bg/btnConfirm'
    return [{"wait": {"guide_done": 52006, "max_frames": 6000}}, {"snapshot": "level3"}] + idle() + [
        {"tap": f"{main}/mf_staffBtn"}, {"wait": {"guide_done": 52007, "max_frames": 6000}},
        {"wait": {"widget": ok, "max_frames": 600}}, {"wait": {"frames": 30}}, {"tap": ok},
        {"wait": {"widget": npc, "max_frames": 120}}, {"wait": {"frames": 30}}, {"tap": npc},
        {"wait": {"frames": 20}}, {"tap": npc}, {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}},
        {"tap": f"{sd}/TopArea/btn_close"}, {"wait": {"closed": "StaffDetailFrame", "max_frames": 120}},
        {"tap": f"{staff}/TopArea/btn_close"}, {"wait": {"closed": "StaffFrame", "max_frames": 120}},
        {"snapshot": "trained"}]

plan = {
    3: open_route(1) + flights([2]) + close_route() + research(),
    4: build("item_10001_lv_2") + build("item_10003_lv_2"),
    5: crewed_route(3),
    6: build("item_16001_lv_1", up=True) + train() + idle() + to_map_and_back() +
       [{"wait": {"guide_done": 53201, "max_frames": 6000}}, {"snapshot": "facilities"}],
}
steps = [{"guide": "follow"}, {"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
for day in range(1, 7):
    if day in plan:
        steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 100, "max_frames": long_wait}}] + plan[day]
    if day == 1:
        steps += [{"wait": {"at_game_minute": 1220, "max_frames": long_wait}}] + new_route(True) + help_money()
steps += idle() + [{"wait": {"frames": 60}}]
json.dump(steps, open(sys.argv[1], "w"), indent=1)
PY

"$airline" run --data-dir "$work/data" --guide on --script play.json --start-time 2024-03-01T08:00:00Z --seed 11 \
    --report r.json > run.log 2>&1 || fail "the run failed" run.log

python3 - r.json <<'PY' || fail "the chapters did not hold together" r.json
import json, sys
r = json.load(open(sys.argv[1]))
problems = []
if "script_error" in r:
    problems.append(f"the script stopped: {r['script_error']}")
snaps = r.get("snapshots", {})
done = r["guides_done"]
# Each chapter is done by the moment that follows it; the three facility chapters end together.
for snap, gids in (("kitchen_guide", [52002]), ("level3", [52006]), ("trained", [52007]),
                   ("facilities", [53201, 53202, 53203])):
    got = snaps.get(snap, {}).get("guides_done", [])
    for gid in gids:
        if gid not in got:
            problems.append(f"guide {gid} is not done at {snap}: {got}")
if 52004 in done:
    problems.append("the food screen's kitchen chapter ran although the main screen took the research")
trained = snaps.get("trained", {})
if [c["level"] for c in trained.get("crew_detail", []) if c["id"] == 11010] != [2]:
    problems.append(f"the first pilot was not trained: {trained.get('crew_detail')}")
if trained.get("train_books") != {"pilot": 1, "hostess": 2}:
    problems.append(f"the starter books were not given and used once: {trained.get('train_books')}")
if 4 in r["frames_open"]:
    problems.append("a guide step is still showing at the end")
print(f"guides done {done}, level {r['level']}")
for p in problems:
    print(p)
sys.exit(1 if problems else 0)
PY
echo "ok"
