#!/usr/bin/env bash
# A player watches one rewarded advert from the main screen: the desktop network
# plays it for a few seconds, reports the reward and closes, and the game grants
# it once. Then the same request with a viewer who closes the advert early, and
# with a network that has no advert: nothing is granted.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
adverts() { flat "$1" | grep -o '"adverts":{[^}]*}'; }
game=(--guide off --game-minutes 60 --start-time 2024-03-01T08:00:00Z --seed 7)

cat > watch.json <<'JSON'
[
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"seconds": 2}},
  {"message": "GetPowerByAdvMsg"},
  {"wait": {"seconds": 3}},
  {"snapshot": "playing"},
  {"wait": {"seconds": 5}},
  {"snapshot": "watched"}
]
JSON

"$airline" run --data-dir "$work/data" --script watch.json "${game[@]}" --report r.json > run.log 2>&1 \
    || fail "the run failed" r.json
grep -q '"script_error"' <<<"$(flat r.json)" && fail "the script did not play through" r.json
playing="$(flat r.json | grep -o '"playing":{.*"watched"' | grep -o '"adverts":{[^}]*}')"
grep -q '"rewarded_shown":1' <<<"$playing" || fail "the advert was not shown" r.json
grep -q '"rewards_granted":0' <<<"$playing" || fail "granted before the advert ended" r.json
a="$(adverts r.json | tail -1)"
for want in '"rewarded_shown":1' '"rewards_reported":1' '"rewards_granted":1' '"views_today":1'; do
    grep -q "$want" <<<"$a" || fail "after watching: $want missing in $a" r.json
done

# A viewer who leaves early, and a network without adverts, are granted nothing.
for setting in '"advert_viewer": "cancel"' '"advert_fill": "no"'; do
    dir="$work/data-$(tr -dc a-z <<<"$setting")"
    mkdir -p "$dir"
    echo "{$setting}" > "$dir/config.json"
    "$airline" run --data-dir "$dir" --script watch.json "${game[@]}" --report f.json > f.log 2>&1 \
        || fail "the run with $setting failed" f.json
    a="$(adverts f.json | tail -1)"
    grep -q '"rewards_granted":0' <<<"$a" || fail "$setting: granted anyway ($a)" f.json
    grep -q '"views_today":0' <<<"$a" || fail "$setting: counted a view ($a)" f.json
done
echo ok
