#!/usr/bin/env bash
# A new route opened from the world map and its new city's board: a day of the
# airport's income pays the negotiation of the second route; after the
# negotiation's time the route is open with its flights, the finished-route
# dialogue and news are read, the airport is back; then the new city's board
# is walked two throws.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
# A field of a route in a snapshot ("-" when the company has no such route).
route() { value "$1" "next((x['$4'] for x in r['snapshots']['$2']['routes'] if x['id'] == $3), '-')"; }
map='UI Root/MapUI(Clone)'
city='UI Root/cityDetailUI(Clone)'

cat > play.json <<JSON
[
 {
  "wait": {
   "state": 5
  }
 },
 {
  "wait": {
   "open": "MainUIFrame"
  }
 },
 {
  "wait": {
   "game_minutes": 1200,
   "max_frames": 100000
  }
 },
 {
  "snapshot": "earned"
 },
 {
  "tap": "UI Root/mainUI(Clone)/mf_worldBtn"
 },
 {
  "wait": {
   "state": 7,
   "max_frames": 120
  }
 },
 {
  "wait": {
   "open": "MapFrame"
  }
 },
 {
  "tap": "$map/newRouteGroup/btn_newRoute"
 },
 {
  "wait": {
   "widget": "$map/selectedCityPanel/lockedCityInfo/btn_confirm",
   "max_frames": 60
  }
 },
 {
  "tap": "$map/selectedCityPanel/lockedCityInfo/btn_confirm"
 },
 {
  "wait": {
   "frames": 2
  }
 },
 {
  "snapshot": "negotiating"
 },
 {
  "message": "ClickMarkMsg",
  "param": 1
 },
 {
  "wait": {
   "open": "CityDetailFrame",
   "max_frames": 60
  }
 },
 {
  "snapshot": "city_detail"
 },
 {
  "tap": "$city/TopArea/btn_close"
 },
 {
  "wait": {
   "open": "MapFrame",
   "max_frames": 60
  }
 },
 {
  "wait": {
   "seconds": 610,
   "max_frames": 60000
  }
 },
 {
  "snapshot": "route_done"
 },
 {
  "wait": {
   "widget": "UI Root/NPCDialogUI(Clone)/tapArea",
   "max_frames": 120
  }
 },
 {
  "tap": "UI Root/NPCDialogUI(Clone)/tapArea"
 },
 {
  "wait": {
   "seconds": 1
  }
 },
 {
  "wait": {
   "widget": "UI Root/newRouteDoneDlg(Clone)/blocker",
   "max_frames": 120
  }
 },
 {
  "wait": {
   "seconds": 2
  }
 },
 {
  "tap": "UI Root/newRouteDoneDlg(Clone)/blocker"
 },
 {
  "wait": {
   "seconds": 1
  }
 },
 {
  "wait": {
   "seconds": 1
  }
 },
 {
  "tap": "$map/TopArea/btn_close"
 },
 {
  "wait": {
   "state": 5,
   "max_frames": 900
  }
 },
 {
  "wait": {
   "open": "MainUIFrame",
   "max_frames": 600
  }
 },
 {
  "wait": {
   "game_minutes": 240,
   "max_frames": 100000
  }
 },
 {
  "snapshot": "flown"
 },
 {
  "tap": "UI Root/mainUI(Clone)/mf_worldBtn"
 },
 {
  "wait": {
   "state": 7,
   "max_frames": 600
  }
 },
 {
  "wait": {
   "open": "MapFrame"
  }
 },
 {
  "message": "ClickMarkMsg",
  "param": 2
 },
 {
  "wait": {
   "open": "CityDetailFrame",
   "max_frames": 60
  }
 },
 {
  "snapshot": "new_city"
 },
 {
  "tap": "$city/BottomArea/btn_go"
 },
 {
  "wait": {
   "seconds": 9
  }
 },
 {
  "snapshot": "one_throw"
 },
 {
  "tap": "$city/BottomArea/btn_go"
 },
 {
  "wait": {
   "seconds": 9
  }
 },
 {
  "snapshot": "throw2"
 },
 {
  "tap": "$city/TopArea/btn_close"
 },
 {
  "wait": {
   "open": "MapFrame",
   "max_frames": 60
  }
 }
]
JSON
"$airline" run --data-dir "$work/data" --script play.json --start-time 2024-03-01T08:00:00Z --seed 5 --guide off \
    --report r.json > run.log 2>&1 || fail "the script failed" r.json
has r.json '"script_steps_done":46' || fail "not every step was done" r.json
has r.json '"state":7' || fail "the run did not end on the world map" r.json
# A new game's 100 cash grows with a day of flights (to 23:30, before the night's wages and fuel)
# until the 500 of the second route are there.
[ "$(snap r.json earned cash)" -ge 500 ] || fail "a day did not earn the route's price" r.json
[ "$(snap r.json earned new_route)" = 0 ] || fail "a negotiation before the tap" r.json
[ "$(snap r.json negotiating new_route)" = 20002 ] || fail "the negotiation did not start" r.json
[ $(( $(snap r.json earned cash) - $(snap r.json negotiating cash) )) = 500 ] || fail "the negotiation did not cost 500" r.json
[ "$(route r.json negotiating 20002 id)" = - ] || fail "the route opened before its time" r.json
# After the negotiation's ten minutes the route is the company's, with its five flights.
[ "$(snap r.json route_done new_route)" = 0 ] || fail "the negotiation did not end" r.json
[ "$(route r.json route_done 20002 flights)" = 5 ] || fail "the new route has no flights" r.json
[ "$(snap r.json flown state)" = 5 ] || fail "the map did not return to the airport" r.json
# The new city's board: each throw costs one energy and walks one to six tiles (the
# faces come from the game's seeded draws, so their values are not pinned here).
[ "$(snap r.json one_throw energy)" = 39 ] || fail "a throw did not cost one energy" r.json
[ "$(snap r.json throw2 energy)" = 38 ] || fail "the second throw did not cost one energy" r.json
t1="$(route r.json one_throw 20002 city_tile)"; t2="$(route r.json throw2 20002 city_tile)"
[ "$t1" -ge 1 ] && [ "$t1" -le 6 ] || fail "the first throw did not walk one to six tiles" r.json
[ $((t2 - t1)) -ge 1 ] && [ $((t2 - t1)) -le 6 ] || fail "the second throw did not walk one to six tiles" r.json
[ "$(route r.json throw2 20002 exploration)" = 2 ] || fail "two throws did not count two explorations" r.json
echo "new route e2e passed"
