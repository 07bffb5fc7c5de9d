#!/usr/bin/env bash
# A new game without the guide: the player opens the shop from the main screen, takes the
# day's free diamonds and buys cash with them, buys a diamond pack from the store (taps its slot
# twice, as an impatient finger does: one order, one grant), closes the shop and holds the accelerate
# button for two seconds, during which time runs four times as fast (16 world minutes instead of 4);
# afterwards time runs at its normal speed again.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

main="UI Root/mainUI(Clone)"
page="UI Root/shopUI(Clone)/tagPages/page0"
cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "$main/leftBtnGroup/mf_shopBtn"}},
  {"tap": "$main/leftBtnGroup/mf_shopBtn"},
  {"wait": {"open": "ShopFrame", "max_frames": 120}},
  {"snapshot": "before"},
  {"tap": "$page/btn_freeMana"},
  {"wait": {"seconds": 1}},
  {"tap": "$page/moneyGroup/moneyItem0"},
  {"snapshot": "bought"},
  {"tap": "$page/diamondGroup/diamond0"},
  {"tap": "$page/diamondGroup/diamond0"},
  {"wait": {"seconds": 2}},
  {"snapshot": "stored"},
  {"tap": "UI Root/shopUI(Clone)/btn_close"},
  {"wait": {"open": "MainUIFrame", "max_frames": 120}},
  {"wait": {"widget": "$main/rightGroup/mf_accelerateBtn"}},
  {"snapshot": "hold"},
  {"tap": "$main/rightGroup/mf_accelerateBtn", "hold_seconds": 2},
  {"snapshot": "held"},
  {"wait": {"frames": 5}}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 5 --report r.json > run.log 2>&1 || fail "run failed" run.log
! has r.json '"script_error"' || fail "the script could not be played" r.json
[ "$(value r.json "[r['snapshots']['bought']['shop_bought'][k] for k in ('goods', 'cash', 'free_diamonds')]")" = "[0, 1, 1]" ] \
    || fail "the shop did not sell" r.json
[ "$(snap r.json bought mana)" = "$(snap r.json before mana)" ] || fail "the free diamonds were not spent on the cash" r.json
[ "$(snap r.json bought cash)" -gt "$(snap r.json before cash)" ] || fail "no cash was bought" r.json
[ "$(value r.json "r['snapshots']['stored']['shop_bought']['store']")" = 1 ] || fail "the diamond pack was not ordered once" r.json
[ "$(value r.json "[r['snapshots']['stored']['purchases'][k] for k in ('granted', 'orders')]")" = "[1, 1]" ] \
    || fail "the diamond pack was not granted once" r.json
[ "$(snap r.json stored mana)" -ge $(( $(snap r.json bought mana) + 50 )) ] || fail "the pack's diamonds did not arrive" r.json
# Two seconds are 4 world minutes at normal speed and 16 at four-fold speed.
held_minutes="$(value r.json "r['snapshots']['held']['game_minutes'] - r['snapshots']['hold']['game_minutes']")"
[ "$held_minutes" -ge 14 ] && [ "$held_minutes" -le 17 ] \
    || fail "time did not run four-fold while the button was held ($held_minutes world minutes in 2 s)" r.json
[ "$(value r.json "r['snapshots']['held']['time_scale']")" = 1 ] || fail "the release did not end the fast time" r.json
[ "$(value r.json "r['time_scale']")" = 1 ] || fail "time did not come back to normal speed" r.json
