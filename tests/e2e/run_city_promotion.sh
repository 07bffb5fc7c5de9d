#!/usr/bin/env bash
# The city board's promotion button, played on a guided game at company level 4 (a data folder the
# game made, kept with the tests): the player opens the first route's city from the world map,
# throws until an arrival offers the promotion, taps it, and the route-promotion advert offer opens
# over the board.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$2"
enter_work
cp -r "$repo/tests/fixtures/level4/data" "$work/data"
city='UI Root/cityDetailUI(Clone)'
throw='{"tap": "'"$city"'/BottomArea/btn_go"}, {"wait": {"frames": 600}},'

cat > play.json <<JSON
[
  {"guide": "follow"},
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "UI Root/SignInUI(Clone)/content/btn_close", "max_frames": 120}},
  {"tap": "UI Root/SignInUI(Clone)/content/btn_close"},
  {"wait": {"closed": "SignInFrame", "max_frames": 120}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"tap_scene": "firstCity"},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"wait": {"open": "NBGuideFrame", "max_frames": 120}},
  {"wait": {"closed": "NBGuideFrame", "max_frames": 3600}},
  {"wait": {"frames": 30}},
  $throw
  {"wait": {"widget": "$city/BottomArea/btn_promotionByAdv", "max_frames": 600}},
  {"tap": "$city/BottomArea/btn_promotionByAdv"},
  {"wait": {"frames": 5}}
]
JSON
# The run goes on where the game that made the folder stopped: no time away, no welcome-back offer.
start="$(python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['utc'][:19] + 'Z')" "$work/data/virtual-clock.json")"
"$airline" run --data-dir "$work/data" --guide on --script play.json --start-time "$start" --seed 5 --report r.json \
    > run.log 2>&1 || fail "the script failed" r.json
python3 - r.json <<'PY' || fail "the promotion offer did not open over the city board" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
assert r["level"] == 4 and r["state"] == 7, (r["level"], r["state"])
assert "adv2PromotionDlg" in r["dialogs_open"], r["dialogs_open"]
assert "adv2RecoverFatigueDlg" not in r["dialogs_open"], r["dialogs_open"]
PY
echo "city promotion e2e passed"
