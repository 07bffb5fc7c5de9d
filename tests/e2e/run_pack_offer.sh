#!/usr/bin/env bash
# A new game without the guide: the player opens the no-advert offer of the main screen and buys
# it; the store's purchase is granted once and adverts are skipped from then on.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }

main="UI Root/mainUI(Clone)"
cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"message": "ClickNoAdBtnMsg"},
  {"wait": {"widget": "$main/noAdGroup/btn_buy"}},
  {"snapshot": "offered"},
  {"tap": "$main/noAdGroup/btn_buy"},
  {"wait": {"frames": 30}},
  {"snapshot": "after"}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 5 --report r.json > run.log 2>&1 || fail "run failed" run.log
report="$(flat r.json)"
! grep -q '"script_error"' <<<"$report" || fail "the script could not be played" r.json
grep -q '"packs":{"purchases_started":1,"products_bought":{[^}]*"skipadva_001":1[^}]*},"skip_adverts":true}' <<<"$report" \
    || fail "the no-advert offer was not bought exactly once" r.json
grep -q '"purchases":{"granted":1,' <<<"$report" || fail "the store's purchase was not granted once" r.json
offered="$(sed 's/.*"snapshots":{"offered"://; s/,"after":{.*//' <<<"$report")"
! grep -q '"skip_adverts":true' <<<"$offered" || fail "adverts were skipped before the purchase" r.json
