#!/usr/bin/env bash
# A player without the newbie guide opens the route list from the main screen and the first route
# from its row, and runs the route from its detail screen: a sixth flight cannot be bought, the
# flight plan puts the third flight into service, and a toilet is built from the build list, opened
# by the main screen's airport button. A day later the third flight has flown and the toilet stands
# in the airport. Then, on a guided game at level 4 (where the shift tabs show), the player taps the
# second shift's tab on the pilot's card and recruits for the empty shift: a one-route company's
# recruit is its fixed first pilot, already employed, so the hire pays five energy instead.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$2"
enter_work
rd='UI Root/routeDetailUI(Clone)'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"widget": "UI Root/mainUI(Clone)/mf_routeBtn"}},
  {"tap": "UI Root/mainUI(Clone)/mf_routeBtn"},
  {"wait": {"widget": "UI Root/routeUI(Clone)/routeGrid/route1", "max_frames": 120}},
  {"snapshot": "list"},
  {"tap": "UI Root/routeUI(Clone)/routeGrid/route1"},
  {"wait": {"widget": "$rd/rd_adjustFlightsBtn", "max_frames": 120}},
  {"snapshot": "opened"},
  {"message": "AddNewFlightMsg"},
  {"wait": {"frames": 2}},
  {"snapshot": "sixth_refused"},
  {"tap": "$rd/rd_adjustFlightsBtn"},
  {"wait": {"widget": "$rd/rd_flight2", "max_frames": 60}},
  {"tap": "$rd/rd_flight2"},
  {"tap": "$rd/rd_confirmAdjustBtn"},
  {"wait": {"frames": 30}},
  {"snapshot": "planned"},
  {"tap": "$rd/rd_closeBtn"},
  {"wait": {"closed": "RouteDetailFrame", "max_frames": 120}},
  {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"},
  {"wait": {"open": "MainUIFrame", "max_frames": 120}},
  {"wait": {"widget": "UI Root/mainUI(Clone)/btnGroup/mf_airportBtn", "max_frames": 120}},
  {"tap": "UI Root/mainUI(Clone)/btnGroup/mf_airportBtn"},
  {"wait": {"widget": "UI Root/airPortUI(Clone)/itemGrid/item_10007_lv_1", "max_frames": 120}},
  {"snapshot": "build_list"},
  {"tap": "UI Root/airPortUI(Clone)/itemGrid/item_10007_lv_1"},
  {"wait": {"closed": "AirPortFrame", "max_frames": 300}},
  {"snapshot": "built"},
  {"wait": {"game_minutes": 1440, "max_frames": 150000}},
  {"snapshot": "a_day_later"}
]
JSON
# The one message: at five flights the buy button is hidden, so no tap can ask for a sixth flight;
# the message stands for a stale tap that must still be refused.
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 7 --report r.json > run.log 2>&1 || fail "run failed" run.log
! has r.json '"script_error"' || fail "the script could not be played" r.json

[ "$(value r.json "24 in r['snapshots']['list']['frames_open'] and 5 not in r['snapshots']['list']['frames_open']")" = True ] \
    || fail "the route button did not put the route list in the main screen's place" r.json
[ "$(value r.json "r['snapshots']['opened']['routes'][0]['activated']")" = 2 ] || fail "a new game has not two flights on" r.json
[ "$(value r.json "r['snapshots']['sixth_refused']['routes'][0]['flights']")" = 5 ] || fail "a sixth flight was bought" r.json
[ "$(value r.json "r['snapshots']['sixth_refused']['cash'] == r['snapshots']['opened']['cash']")" = True ] \
    || fail "the refused flight changed the cash" r.json
[ "$(value r.json "r['snapshots']['planned']['routes'][0]['activated']")" = 3 ] || fail "the flight plan did not switch the third flight on" r.json
[ "$(value r.json "29 in r['snapshots']['build_list']['frames_open']")" = True ] \
    || fail "the airport button did not open the build list" r.json
before="$(value r.json "r['snapshots']['planned']['scene_facilities']")"
[ "$(value r.json "r['snapshots']['built']['facilities'] > r['snapshots']['planned']['facilities']")" = True ] \
    || fail "the company owns no new facility" r.json
[ "$(value r.json "r['snapshots']['built']['scene_facilities']")" -gt "$before" ] || fail "the new facility is not in the scene" r.json
# Two flights a day before the plan changed: a day later more than two days' worth of two have flown.
[ "$(value r.json "r['snapshots']['a_day_later']['flights_flown'] - r['snapshots']['built']['flights_flown']")" -ge 3 ] \
    || fail "the third flight did not fly" r.json

# The second shift, by its tab, on a guided game at level 4.
cp -r "$repo/tests/fixtures/level4/data" "$work/l4"
cat > shift.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "UI Root/SignInUI(Clone)/content/btn_close", "max_frames": 120}},
  {"tap": "UI Root/SignInUI(Clone)/content/btn_close"},
  {"wait": {"closed": "SignInFrame", "max_frames": 120}},
  {"tap": "UI Root/mainUI(Clone)/mf_routeBtn"},
  {"wait": {"widget": "UI Root/routeUI(Clone)/routeGrid/route1", "max_frames": 120}},
  {"tap": "UI Root/routeUI(Clone)/routeGrid/route1"},
  {"wait": {"widget": "$rd/rd_adjustFlightsBtn", "max_frames": 120}},
  {"tap": "$rd/rd_item12003"},
  {"wait": {"widget": "$rd/detailGroup1/crewTabs/rd_tab1", "max_frames": 60}},
  {"tap": "$rd/detailGroup1/crewTabs/rd_tab1"},
  {"wait": {"widget": "$rd/detailGroup1/crewInfoGroup2/invalidCrewDetail2", "max_frames": 60}},
  {"tap": "$rd/rd_recruitBtn"},
  {"wait": {"widget": "$rd/rd_hireBtn", "max_frames": 400}},
  {"snapshot": "recruited"},
  {"tap": "$rd/rd_hireBtn"},
  {"wait": {"frames": 30}},
  {"snapshot": "hired"}
]
JSON
# The run goes on where the game that made the folder stopped: no time away.
start="$(python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['utc'][:19] + 'Z')" "$work/l4/virtual-clock.json")"
"$airline" run --data-dir "$work/l4" --guide on --script shift.json --start-time "$start" --seed 5 --report s.json \
    > shift.log 2>&1 || fail "the second shift could not be played" s.json
python3 - s.json <<'PY' || fail "the second shift's tab and recruit did not play" s.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
a, b = r["snapshots"]["recruited"], r["snapshots"]["hired"]
assert a["level"] == 4, a["level"]
assert a["routes"][0]["crews"][1] == {"pilot": 0, "hostess": 0}, a["routes"][0]["crews"]
assert b["employees"] == a["employees"], (a["employees"], b["employees"])
assert b["energy"] == a["energy"] + 5, (a["energy"], b["energy"])
PY
echo "ok"
