#!/usr/bin/env bash
# The world map played by a script: the main screen's world button opens the
# map, the new-route panel is tried, a served city's marker opens its detail
# screen, the board is walked throw by throw to a luck tile and the lottery
# there is played to its end. The same script on a fresh folder repeats exactly.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
# A snapshot's routes by their board fields (the report's route entries carry more).
board_routes() {
    json_value "$1" "[{f: x[f] for f in ('id', 'flights', 'exploration', 'city_tile', 'activated')} for x in r['snapshots']['$2']['routes']]"
}
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off)
map='UI Root/MapUI(Clone)'
city='UI Root/cityDetailUI(Clone)'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"tap": "$map/newRouteGroup/btn_newRoute"},
  {"wait": {"widget": "$map/selectedCityPanel/lockedCityInfo/btn_confirm", "max_frames": 60}},
  {"tap": "$map/selectedCityPanel/lockedCityInfo/btn_confirm"},
  {"wait": {"frames": 2}},
  {"snapshot": "new_route_tried"},
  {"wait": {"widget": "UI Root/mana2CoinDlg(Clone)/bg/btnCancel", "max_frames": 120}},
  {"tap": "UI Root/mana2CoinDlg(Clone)/bg/btnCancel"},
  {"wait": {"frames": 30}},
  {"tap": "$map/selectedCityPanel/lockedCityInfo/btn_closeCity"},
  {"message": "ClickMarkMsg", "param": 1},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"snapshot": "city"},
  {"tap": "$city/BottomArea/btn_go"},
  {"wait": {"seconds": 9}},
  {"snapshot": "one_throw"},
  {"tap": "$city/BottomArea/btn_go"},
  {"wait": {"seconds": 5}},
  {"tap": "$city/BottomArea/btn_go"},
  {"wait": {"seconds": 8}},
  {"tap": "$city/BottomArea/btn_go"},
  {"wait": {"open": "LotteryFrame", "max_frames": 900}},
  {"snapshot": "lottery"},
  {"tap": "UI Root/lotteryGameUI(Clone)/btn_start"},
  {"wait": {"widget": "UI Root/doubleGetDlg(Clone)/bg/btnCancel", "max_frames": 400}},
  {"tap": "UI Root/doubleGetDlg(Clone)/bg/btnCancel"},
  {"wait": {"closed": "LotteryFrame", "max_frames": 400}},
  {"snapshot": "after_lottery"},
  {"tap": "$city/TopArea/btn_close"},
  {"wait": {"open": "MapFrame", "max_frames": 60}}
]
JSON
for n in 1 2; do
    "$airline" run --data-dir "$work/data$n" --script play.json "${game[@]}" --report r$n.json > run$n.log 2>&1 \
        || fail "the script failed" r$n.json
done
has r1.json '"script_steps_done":34' || fail "not every step was done" r1.json
has r1.json '"state":7' || fail "the run did not end on the world map" r1.json
# The new company cannot pay the next route yet: nothing is negotiated, the exchange offer is declined.
[ "$(snap r1.json new_route_tried new_route)" = 0 ] || fail "a negotiation started without the cash" r1.json
# The first throw of the first route is a six: one energy, one arrival, tile 6.
[ "$(snap r1.json city energy)" = 40 ] || fail "the board did not start with full energy" r1.json
[ "$(snap r1.json one_throw energy)" = 39 ] || fail "a throw did not cost one energy" r1.json
[ "$(board_routes r1.json one_throw)" = '[{"id": 20001, "flights": 5, "exploration": 1, "city_tile": 6, "activated": 2}]' ] \
    || fail "the first throw did not walk six tiles" r1.json
# Four throws reach the luck tile 18; the first spin ever is a guaranteed one (diamonds or 20 energy):
# with this seed the diamonds, whose offer to double them by an advert is declined for the single prize.
[ "$(board_routes r1.json lottery)" = '[{"id": 20001, "flights": 5, "exploration": 4, "city_tile": 18, "activated": 2}]' ] \
    || fail "the fourth throw did not reach the luck tile" r1.json
before=$(( $(snap r1.json lottery energy) + $(snap r1.json lottery mana) ))
after=$(( $(snap r1.json after_lottery energy) + $(snap r1.json after_lottery mana) ))
[ "$after" -gt "$before" ] || fail "the lottery paid no prize" r1.json
# The board dressed for the city: its trees, the zoom, the runway aeroplane landing
# and the landing aeroplane on its path; no spot is open yet, so no spot has a picture.
board() { snap r1.json "$1" city_board; }
python3 - "$(board city)" "$(board lottery)" <<'PY' || fail "the board's scenery is not as the city's" r1.json
import json, sys
city, later = (json.loads(a) for a in sys.argv[1:3])
assert city["shown"] and city["city"] == 1, city
assert city["tree_sprites"] == 6 and city["spot_pictures"] == 0 and city["building_pictures"] == 0, city
assert -1 <= city["weather_effect"] <= 8 and city["camera_size"] > 0, city
assert city["runway_airplane"] == {"status": 1, "shown": True} and city["landing_airplane"], city
# More than twenty seconds on, the runway aeroplane has taken off and waits or lands again.
assert later["shown"] and later["runway_airplane"]["status"] in (0, 1), later
PY
same() {
    python3 - "$1" "$2" <<'PY'
import json, sys
def clean(v):
    if isinstance(v, dict):
        return {k: clean(x) for k, x in v.items() if k not in ("wall_seconds", "disk_writes")}
    if isinstance(v, list):
        return [clean(x) for x in v]
    return v
a, b = (clean(json.load(open(f))) for f in sys.argv[1:3])
sys.exit(0 if a == b else 1)
PY
}
same r1.json r2.json || { diff r1.json r2.json; fail "the same script gave two different reports"; }
# Which writes reach the disk follows the run's own clock, so the files repeat byte for byte.
for f in myData.sav myTime.sav passengers.sav; do
    cmp "$work/data1/res/guest/0/save/World0/$f" "$work/data2/res/guest/0/save/World0/$f" \
        || fail "the same script left two different $f"
done
echo "world map e2e passed"
