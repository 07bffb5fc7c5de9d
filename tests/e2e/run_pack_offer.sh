#!/usr/bin/env bash
# The no-advert offer, on a guided game at company level 4 (a data folder the game made, kept with
# the tests): from level 3 on the main screen shows its button on every other roll (the seed below
# rolls it), the player taps it and buys the offer; the store's purchase is granted once and
# adverts are skipped from then on.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$2"
enter_work

main="UI Root/mainUI(Clone)"
cp -r "$repo/tests/fixtures/level4/data" "$work/data"
cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "UI Root/SignInUI(Clone)/content/btn_close", "max_frames": 120}},
  {"tap": "UI Root/SignInUI(Clone)/content/btn_close"},
  {"wait": {"closed": "SignInFrame", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"wait": {"widget": "$main/rightBtnGroup/btn_buyNoAd", "max_frames": 60}},
  {"tap": "$main/rightBtnGroup/btn_buyNoAd"},
  {"wait": {"widget": "$main/noAdGroup/btn_buy"}},
  {"snapshot": "offered"},
  {"tap": "$main/noAdGroup/btn_buy"},
  {"wait": {"frames": 30}},
  {"snapshot": "after"}
]
JSON
# The run goes on where the game that made the folder stopped: no time away, no welcome-back offer.
start="$(python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['utc'][:19] + 'Z')" "$work/data/virtual-clock.json")"
"$airline" run --data-dir "$work/data" --guide on --script play.json \
    --start-time "$start" --seed 2 --report r.json > run.log 2>&1 || fail "run failed" run.log
report="$(flat r.json)"
! grep -q '"script_error"' <<<"$report" || fail "the script could not be played" r.json
grep -q '"packs":{"purchases_started":1,"products_bought":{[^}]*"skipadva_001":1[^}]*},"skip_adverts":true}' <<<"$report" \
    || fail "the no-advert offer was not bought exactly once" r.json
grep -q '"purchases":{"granted":1,' <<<"$report" || fail "the store's purchase was not granted once" r.json
! grep -q '"skip_adverts":true' <<<"$(snapshot r.json offered)" || fail "adverts were skipped before the purchase" r.json
