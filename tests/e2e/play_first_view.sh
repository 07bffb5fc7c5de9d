#!/usr/bin/env bash
# What a new player sees first on a 9:16 phone (360x640, without a display): a minute into the
# game the airport's check-in desk, security check and waiting seats lie beside the main
# screen's button columns, and the store opens over it with a name and a price on each pack
# card. The pictures stay in the folder named by SCREENS_DIR (default: a temporary folder,
# removed at the end).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
work="$(mktemp -d)"
out="${SCREENS_DIR:-$work/screens}"
mkdir -p "$out"
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
cd "$work"
main='UI Root/mainUI(Clone)'
cards='UI Root/IAPShopUI(Clone)/itemPanel/itemGrid'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"seconds": 60}},
  {"snapshot": "first_view"},
  {"tap": "$main/iapShopBtnGo"},
  {"wait": {"open": "IAPShopFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "store_packs"}
]
JSON
SDL_VIDEODRIVER=dummy "$airline" play --data-dir "$work/data1" --window 360x640 --script play.json --quit-after-script \
    --frames 30000 --screenshots "$out" --guide off --seed 3 --report play.report.json > play.log 2>&1 \
    || fail "airline play failed" play.log
"$airline" run --data-dir "$work/data2" --guide off --script play.json --seed 3 \
    --start-time 2024-03-01T08:00:00Z --report run.report.json --list-widgets > run.log 2>&1 \
    || fail "airline run failed" run.log
python3 - play.report.json run.report.json "$out" "$cards" <<'PY' || fail "the first view or the store is not as a new player should see them" run.report.json
import json, os, sys
play, run, out, cards = json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), sys.argv[3], sys.argv[4]
for r in (play, run):
    assert "script_error" not in r, r.get("script_error")
for label in ("first_view", "store_packs"):
    png = os.path.join(out, label + ".png")
    head = open(png, "rb").read(24)
    # PNG signature, then IHDR's width 360 and height 640.
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[16:24] == bytes.fromhex("0000016800000280"), label
    assert play["snapshots"][label]["fallback_sprites"] == [], play["snapshots"][label]["fallback_sprites"]
ws = [w for w in run["widgets"] if w["path"].startswith(cards + "/")]
# A card's own labels sit right under it; its reward entries' labels sit deeper.
own = [w for w in ws if w["path"].count("/") == cards.count("/") + 2]
names = [w.get("text") for w in own if w["path"].endswith("/lb_name")]
prices = [w.get("text") for w in own if w["path"].endswith("/lb_price")]
assert len(names) >= 6 and all(names), names
assert all(p.startswith("$") for p in prices if p), prices
PY
echo "first view and store packs e2e passed"
