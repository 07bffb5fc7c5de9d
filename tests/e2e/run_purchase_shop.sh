#!/usr/bin/env bash
# A new game without the guide: the player opens the purchase shop from the main screen's
# store button. Each diamond pack wears its first-purchase badge, which sweeps its light three
# times and then rests, while the window's pattern scrolls and the badges' sparkles are sized
# to the screen's design height. The player buys the first diamond pack; reopened, the shop
# shows no badge any more. Then the staff list opens the first pilot's detail, which puts that
# person's colour and depth pictures on the airport's portrait, seen by its own camera.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

shop="UI Root/IAPShopUI(Clone)"
grid="$shop/diamondPanel/item4DiamondOnlyGrid"
cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "UI Root/mainUI(Clone)/iapShopBtnGo"}},
  {"tap": "UI Root/mainUI(Clone)/iapShopBtnGo"},
  {"wait": {"open": "IAPShopFrame", "max_frames": 120}},
  {"wait": {"widget": "$grid/iapShopItemSmall(Clone)/firstGo/fx_sparkle", "max_frames": 60}},
  {"wait": {"seconds": 1}},
  {"snapshot": "opened"},
  {"wait": {"seconds": 12}},
  {"snapshot": "rested"},
  {"tap": "$grid/iapShopItemSmall(Clone)"},
  {"wait": {"seconds": 2}},
  {"snapshot": "bought"},
  {"tap": "$shop/btn_close"},
  {"wait": {"closed": "IAPShopFrame", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"tap": "UI Root/mainUI(Clone)/iapShopBtnGo"},
  {"wait": {"open": "IAPShopFrame", "max_frames": 120}},
  {"wait": {"seconds": 1}},
  {"snapshot": "reopened"},
  {"tap": "$shop/btn_close"},
  {"wait": {"closed": "IAPShopFrame", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"tap": "UI Root/mainUI(Clone)/mf_staffBtn"},
  {"wait": {"open": "StaffFrame", "max_frames": 60}},
  {"message": "ClickStaffItemMsg", "param": 11001},
  {"wait": {"open": "StaffDetailFrame", "max_frames": 60}},
  {"wait": {"frames": 5}},
  {"snapshot": "avatar"}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 5 --report r.json > run.log 2>&1 || fail "run failed" run.log
python3 - r.json <<'PY' || fail "the purchase shop or the portrait is not as the player should see it" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
s = r["snapshots"]
opened, rested = s["opened"]["ui_effects"], s["rested"]["ui_effects"]
# Six diamond packs, each badge sweeping; the window scrolls; sparkles at 640 over the 1280 design height.
assert opened["shines"] == 6 and opened["scrolls"] == 1, opened
assert opened["shines_stopped"] == 0 and opened["particle_scale"] == 0.5, opened
assert rested["shine_sweeps"] == 18 and rested["shines_stopped"] == 6, rested
assert s["bought"]["purchases"]["granted"] == 1, s["bought"]["purchases"]
assert s["reopened"]["ui_effects"]["shines"] == 0, s["reopened"]["ui_effects"]
assert s["reopened"]["ui_effects"]["scrolls"] == 1, s["reopened"]["ui_effects"]
a = s["avatar"]["staff_avatar"]
assert a == {"person": 11001, "picture": "Textures/test/staff_11001",
             "depth": "Textures/test/staff_11001_depth", "camera": True}, a
assert s["opened"]["staff_avatar"]["person"] == -1, s["opened"]["staff_avatar"]
PY
# The account's number never reaches the events file, whatever the property is called.
[ "$(grep -c '"100001"' data/events.jsonl)" = 0 ] || fail "the account id reached the events file" data/events.jsonl
echo "purchase shop and portrait e2e passed"
