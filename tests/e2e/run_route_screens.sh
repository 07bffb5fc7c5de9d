#!/usr/bin/env bash
# A player without the newbie guide opens the route list from the main screen and the first route
# from its row, and runs the route from its detail screen: a sixth
# flight cannot be bought, the flight plan puts the third flight into service, a pilot is
# recruited for the second shift (the recruiter's talk tapped through), and a toilet is built from the build list. A day later
# the third flight has flown and the toilet stands in the airport.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
snap() { python3 -c "import json,sys; r=json.load(open('$1')); print(eval(sys.argv[1]))" "$2"; }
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
  {"tap": "$rd/rd_item12003"},
  {"message": "SwitchCrewTabMsg", "param": 1},
  {"tap": "$rd/rd_recruitBtn"},
  {"wait": {"widget": "$rd/rd_hireBtn", "max_frames": 400}},
  {"tap": "$rd/rd_hireBtn"},
  {"wait": {"widget": "UI Root/NPCDialogUI(Clone)/tapArea", "max_frames": 120}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 2}},
  {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"snapshot": "crewed"},
  {"tap": "$rd/rd_closeBtn"},
  {"wait": {"closed": "RouteDetailFrame", "max_frames": 120}},
  {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"},
  {"wait": {"open": "MainUIFrame", "max_frames": 120}},
  {"message": "ClickAirportMsg"},
  {"wait": {"widget": "UI Root/airPortUI(Clone)/itemGrid/item_10007_lv_1", "max_frames": 120}},
  {"tap": "UI Root/airPortUI(Clone)/itemGrid/item_10007_lv_1"},
  {"wait": {"closed": "AirPortFrame", "max_frames": 300}},
  {"snapshot": "built"},
  {"wait": {"game_minutes": 1440, "max_frames": 150000}},
  {"snapshot": "a_day_later"}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 7 --report r.json > run.log 2>&1 || fail "run failed" run.log
! grep -q '"script_error"' <<<"$(flat r.json)" || fail "the script could not be played" r.json

[ "$(snap r.json "24 in r['snapshots']['list']['frames_open'] and 5 not in r['snapshots']['list']['frames_open']")" = True ] \
    || fail "the route button did not put the route list in the main screen's place" r.json
[ "$(snap r.json "r['snapshots']['opened']['routes'][0]['activated']")" = 2 ] || fail "a new game has not two flights on" r.json
[ "$(snap r.json "r['snapshots']['sixth_refused']['routes'][0]['flights']")" = 5 ] || fail "a sixth flight was bought" r.json
[ "$(snap r.json "r['snapshots']['sixth_refused']['cash'] == r['snapshots']['opened']['cash']")" = True ] \
    || fail "the refused flight changed the cash" r.json
[ "$(snap r.json "r['snapshots']['crewed']['routes'][0]['activated']")" = 3 ] || fail "the flight plan did not switch the third flight on" r.json
[ "$(snap r.json "r['snapshots']['crewed']['employees']")" = 3 ] || fail "the recruit was not hired" r.json
before="$(snap r.json "r['snapshots']['crewed']['scene_facilities']")"
[ "$(snap r.json "r['snapshots']['built']['facilities'] > r['snapshots']['crewed']['facilities']")" = True ] \
    || fail "the company owns no new facility" r.json
[ "$(snap r.json "r['snapshots']['built']['scene_facilities']")" -gt "$before" ] || fail "the new facility is not in the scene" r.json
# Two flights a day before the plan changed: a day later more than two days' worth of two have flown.
[ "$(snap r.json "r['snapshots']['a_day_later']['flights_flown'] - r['snapshots']['built']['flights_flown']")" -ge 3 ] \
    || fail "the third flight did not fly" r.json
echo "ok"
