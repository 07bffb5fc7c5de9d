#!/usr/bin/env bash
# The world map's city markers tapped as a finger taps them: a first run opens the
# map and reads the markers' names and rectangles from scene_objects; a second run
# taps an unserved city's marker (the toast "routeNotReady" names the city and the
# map stays) and then the served first city's marker, which opens its city detail.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="${2:-$(cd "$(dirname "$0")/../.." && pwd)}"
enter_work
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off --list-widgets)
open_map='
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"wait": {"frames": 30}},
  {"snapshot": "map"}'

echo "[$open_map]" > look.json
"$airline" run --data-dir "$work/data1" --script look.json "${game[@]}" --report look.r.json > look.log 2>&1 \
    || fail "the map did not open" look.r.json
# Every open city's marker is listed on screen; take an unserved one (a city_ name) to tap.
unserved="$(python3 - look.r.json "$repo/content/Json/city.json" <<'PY'
import json, sys
report, cities = (json.load(open(f)) for f in sys.argv[1:3])
objs = report["snapshots"]["map"]["scene_objects"]
names = {o["name"]: o for o in objs}
opened = [c["id"] for c in cities if c.get("bOpen")]
assert "firstCity" in names, names.keys()
marks = [n for n in names if n == "firstCity" or n.startswith("city_")]
assert len(marks) == len(opened), (marks, opened)
for n in marks:
    x, y, w, h = names[n]["rect"]
    assert w > 20 and h > 10 and x >= 0 and y >= 0, (n, names[n])
print(sorted(n for n in marks if n.startswith("city_"))[0])
PY
)" || fail "the markers are not listed as they should be" look.r.json
city="${unserved#city_}"
name="$(python3 -c "import json,sys; print({r['name']: r['en'] for r in json.load(open(sys.argv[1]))}['cityName_$city'])" \
    "$repo/content/Json/localization.json")"

cat > tap.json <<JSON
[$open_map,
  {"tap_scene": "$unserved"},
  {"wait": {"frames": 20}},
  {"snapshot": "unserved"},
  {"wait": {"seconds": 3}},
  {"tap_scene": "firstCity"},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"snapshot": "served"}
]
JSON
"$airline" run --data-dir "$work/data2" --script tap.json "${game[@]}" --report tap.r.json > tap.log 2>&1 \
    || fail "the marker taps failed" tap.r.json
python3 - tap.r.json "$name" <<'PY' || fail "the taps did not reach the map screen's handling" tap.r.json
import json, sys
r = json.load(open(sys.argv[1]))
city = sys.argv[2]
assert r["script_steps_done"] == 14, r.get("script_error")
unserved, served = r["snapshots"]["unserved"], r["snapshots"]["served"]
texts = [w.get("text", "") for w in unserved["widgets"]]
assert f"The route to {city} is not ready." in texts, [t for t in texts if t]
assert unserved["state"] == 7 and any(w["path"].startswith("UI Root/MapUI(Clone)") for w in unserved["widgets"])
assert any(w["path"].startswith("UI Root/cityDetailUI(Clone)") for w in served["widgets"])
assert not any(w["path"].startswith("UI Root/MapUI(Clone)") for w in served["widgets"])
PY
echo "map marks e2e passed"
