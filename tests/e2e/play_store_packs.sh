#!/usr/bin/env bash
# The store as a player opens it from the main screen: every reward entry of every pack shows
# a picture (none drawn from a stand-in look), and an entry that gives a crew member shows the
# person's portrait and name, never the person's id as a count.
#   bash tests/e2e/play_store_packs.sh path/to/airline [repo]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$(cd "${2:-$(dirname "$0")/../..}" && pwd)"
enter_work
main='UI Root/mainUI(Clone)'
cards='UI Root/IAPShopUI(Clone)/itemPanel/itemGrid'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"seconds": 5}},
  {"tap": "$main/iapShopBtnGo"},
  {"wait": {"open": "IAPShopFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "store"}
]
JSON
SDL_VIDEODRIVER=dummy "$airline" play --data-dir "$work/data1" --window 720x1280 --script play.json \
    --quit-after-script --frames 30000 --guide off --seed 5 --report play.report.json > play.log 2>&1 \
    || fail "airline play failed" play.log
"$airline" run --data-dir "$work/data2" --guide off --script play.json --seed 5 \
    --start-time 2024-03-01T08:00:00Z --report run.report.json --list-widgets > run.log 2>&1 \
    || fail "airline run failed" run.log
python3 - play.report.json run.report.json "$cards" "$repo/content" <<'PY' || fail "a store entry shows no picture or an id" run.report.json
import json, os, sys
play, run, cards, content = json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), sys.argv[3], sys.argv[4]
for r in (play, run):
    assert "script_error" not in r, r.get("script_error")
assert play["snapshots"]["store"]["fallback_sprites"] == [], play["snapshots"]["store"]["fallback_sprites"]

def has_picture(name):
    # As the window's picture book finds one: the name's own file, else its last segment's.
    for n in (name, name.rsplit("/", 1)[-1]):
        if any(os.path.isfile(os.path.join(content, "Pictures", n + "." + ext)) for ext in ("svg", "png")):
            return True
    return False

people = {p["id"]: p["name"] for p in json.load(open(os.path.join(content, "Json", "people.json")))}
texts = {t["name"]: t["en"] for t in json.load(open(os.path.join(content, "Json", "localization.json")))}
# Every entry has the same path: an entry is its own widget and the widgets listed after it below it.
entries = []
for w in run["widgets"]:
    p = w["path"]
    if not p.startswith(cards + "/"):
        continue
    if p.endswith("/rewardItemInList(Clone)"):
        entries.append((p, {}))
    elif entries and p.startswith(entries[-1][0] + "/"):
        entries[-1][1][p[len(entries[-1][0]) + 1:]] = w
assert len(entries) >= 10, len(entries)
portraits = 0
for e, parts in entries:
    icon = parts.get("sp_icon", {}).get("sprite", "")
    count = parts.get("lb_count", {}).get("text", "")
    name = parts.get("lb_name", {}).get("text", "")
    assert icon and has_picture(icon), (e, icon)
    assert not (count.isdigit() and int(count) in people), (e, "shows a person's id as its count", count)
    if icon.startswith("staff_") and icon[6:].isdigit() and int(icon[6:]) in people:
        portraits += 1
        assert name == texts[people[int(icon[6:])]], (e, name)
# The time-limited pack and the crew packs each give one person.
assert portraits >= 5, portraits
PY
echo "store packs e2e passed"
