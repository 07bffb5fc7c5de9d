#!/usr/bin/env bash
# The airport and the world map as the window draws them, without a display (SDL's
# dummy driver). The game's content is copied and its first route made a busy one
# (a 200-seat aeroplane, 600 passengers a day, more doors for them to come in by);
# a headless run plays the morning up to the first flights, ending about now, so
# that the window, on the wall clock, opens on an airport with more than a hundred
# walkers and is shot at the default zoom (airport.png): the terminal's floor and zones,
# the stands with the route's aeroplane parked at its stand, walkers smaller than the
# desks. Then, on a new game, the world button opens the map and the window is shot with
# the marker of every open city in view (map.png). Each picture is checked for what a
# player must see in it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="${2:-$(cd "$(dirname "$0")/../.." && pwd)}"
enter_work
export SDL_VIDEODRIVER=dummy
shots="${AIRLINE_SHOTS_DIR:-$work}"

cp -r "$repo/content" busy
python3 - busy <<'PY'
import copy, json, os, sys
root = sys.argv[1]
def rows(name, fn):
    path = os.path.join(root, "Json", name)
    table = json.load(open(path))
    for r in table: fn(r)
    json.dump(table, open(path, "w"), ensure_ascii=False, indent=1)
rows("routes.json", lambda r: r.update(initialPassengerCount=600) if r["id"] == 20001 else None)
rows("objectLevels.json", lambda r: r.update(effectParam=200) if r["id"] == 1200101 else None)
# Eight more doors for the first gate's passengers, beside its two.
path = os.path.join(root, "Scenes", "main.json")
scene = json.load(open(path))
spawners = next(c for c in scene["children"] if c["name"] == "spawners")
door = next(c for c in spawners["children"] if c["name"] == "spawner1_1")
for i in range(3, 11):
    extra = copy.deepcopy(door)
    extra["name"], extra["pos"] = f"spawner1_{i}", [12 + i, 0, -20]
    spawners["children"].append(extra)
json.dump(scene, open(path, "w"), ensure_ascii=False, indent=1)
PY

# 260 world minutes are 130 seconds of the game's clock: the morning ends about now.
start="$(date -u -d '-140 seconds' +%Y-%m-%dT%H:%M:%SZ)"
"$airline" run --content-dir busy --data-dir "$work/data" --guide off --seed 5 --start-time "$start" \
    --game-minutes 260 --report morning.r.json > morning.log 2>&1 || fail "the morning's run failed" morning.log
cat > airport.json <<'JSON'
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}}
]
JSON
"$airline" play --content-dir busy --data-dir "$work/data" --guide off --seed 5 --script airport.json \
    --frames 240 --screenshot "$shots/airport.png" --report airport.r.json > airport.log 2>&1 \
    || fail "airline play failed in the airport" airport.log
walkers="$(python3 -c "import json; print(json.load(open('airport.r.json'))['passengers'])")"
[ "$walkers" -gt 100 ] || fail "only $walkers walkers in the airport" airport.r.json
# What the scene's last picture held: the terminal's floor with its zones marked, the stands with
# the route's aeroplane parked on one, and walkers drawn smaller than the check-in desks they queue
# at (yet six pixels tall).
python3 - airport.r.json <<'PY' || fail "the airport is not drawn to be read at a glance" airport.r.json
import json, sys
drawn = json.load(open(sys.argv[1]))["scene_drawn"]
pictures, figures = drawn["pictures"], drawn["figures"]
for name in ("scene/floor", "scene/zone_checkin", "scene/zone_security", "scene/zone_gates", "scene/stand",
             "scene/airplane"):
    assert pictures.get(name, {}).get("count", 0) >= 1, (name, sorted(pictures))
assert figures["count"] > 100, figures
# The largest figure (a walker or the crew on a stand) is shorter than the desk is wide and less than half as wide.
desk = pictures["scene/obj_10001"]["min_px"]
fw, fh = figures["max_px"]
assert 6 <= fh < desk[0] and fw * 2 < desk[0], (figures, desk)
PY

cat > map.json <<'JSON'
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 300}},
  {"wait": {"open": "MapFrame"}}
]
JSON
"$airline" play --data-dir "$work/data2" --guide off --seed 5 --script map.json --frames 900 \
    --screenshot "$shots/map.png" --report map.r.json > map.log 2>&1 || fail "airline play failed on the map" map.log
grep -q '"state": 7' map.r.json || fail "the world map was not reached" map.r.json

# What each picture shows, read back from the PNG (stored blocks, 8-bit RGBA).
python3 - "$shots/airport.png" "$shots/map.png" <<'PY' || fail "the pictures do not show what they must"
import struct, sys, zlib
def read(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    at, idat, w, h = 8, b"", 0, 0
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR": w, h = struct.unpack(">II", body[:8])
        if kind == b"IDAT": idat += body
        at += 12 + n
    raw = zlib.decompress(idat)
    rows = [raw[y * (w * 4 + 1) + 1:(y + 1) * (w * 4 + 1)] for y in range(h)]
    return w, h, rows
def count(img, pred):
    w, h, rows = img
    return sum(1 for r in rows for x in range(0, w * 4, 4) if pred(r[x], r[x + 1], r[x + 2]))
airport, world = read(sys.argv[1]), read(sys.argv[2])
# Walkers: the walking blue, queueing orange, served green and boarding purple of their bodies.
# The day's light dims them all alike, so a colour matches a state's at any brightness.
state = [(51, 102, 230), (242, 140, 25), (38, 178, 76), (166, 64, 191)]
def lit(p, s):
    k = max(p) / max(s)
    return 0.3 < k < 1.1 and all(abs(a - b * k) <= 24 for a, b in zip(p, s))
figures = count(airport, lambda r, g, b: any(lit((r, g, b), s) for s in state))
assert figures > 300, f"walker pixels in the airport: {figures}"
# The map: mostly sea and land, with the served city's red marker and unserved white ones.
red = count(world, lambda r, g, b: r > 200 and 40 < g < 100 and 40 < b < 100)
white = count(world, lambda r, g, b: r > 240 and g > 240 and b > 240)
assert red > 200, f"served-marker pixels on the map: {red}"
assert white > 2000, f"unserved-marker pixels on the map: {white}"
PY
echo "scene pictures e2e passed"
