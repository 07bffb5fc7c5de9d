#!/usr/bin/env bash
# The city board's guides on a guided game at company level 4 (a data folder the
# game made, kept with the tests): the first visit of a served city's detail
# teaches the board, the second hands over a free remote die and teaches it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$2"
enter_work
cp -r "$repo/tests/fixtures/level4/data" "$work/data"
city='UI Root/cityDetailUI(Clone)'

cat > play.json <<JSON
[
  {"guide": "follow"},
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"message": "CloseSignInMsg"},
  {"wait": {"closed": "SignInFrame", "max_frames": 120}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"snapshot": "before"},
  {"message": "ClickMarkMsg", "param": 1},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"wait": {"open": "NBGuideFrame", "max_frames": 120}},
  {"wait": {"closed": "NBGuideFrame", "max_frames": 3600}},
  {"wait": {"frames": 30}},
  {"snapshot": "first_visit"},
  {"tap": "$city/TopArea/btn_close"},
  {"wait": {"open": "MapFrame", "max_frames": 60}},
  {"message": "ClickMarkMsg", "param": 1},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"wait": {"open": "NBGuideFrame", "max_frames": 120}},
  {"wait": {"closed": "NBGuideFrame", "max_frames": 3600}},
  {"wait": {"frames": 30}},
  {"snapshot": "second_visit"}
]
JSON
# The run goes on where the game that made the folder stopped: no time away, no welcome-back offer.
start="$(python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['utc'][:19] + 'Z')" "$work/data/virtual-clock.json")"
"$airline" run --data-dir "$work/data" --guide on --script play.json --start-time "$start" --seed 6 --report r.json \
    > run.log 2>&1 \
    || fail "the script failed" r.json
python3 - r.json <<'PY' || fail "the board's guides did not run as the visits ask" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
assert r["loaded_save"] and r["level"] == 4, (r["loaded_save"], r["level"])
s = r["snapshots"]
assert 52010 not in s["before"]["guides_done"] and s["before"]["remote_dice"] == 0, s["before"]
first, second = s["first_visit"], s["second_visit"]
assert 52010 in first["guides_done"] and 52011 not in first["guides_done"], first["guides_done"]
assert first["remote_dice"] == 0, first["remote_dice"]
assert 52011 in second["guides_done"], second["guides_done"]
assert second["remote_dice"] == 1, second["remote_dice"]
PY
echo "city guides e2e passed"
