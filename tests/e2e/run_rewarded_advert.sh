#!/usr/bin/env bash
# A player runs the acceleration power down on the main screen, taps the power button that
# then shows, and watches the rewarded advert it offers: the desktop network plays it for a
# few seconds, reports the reward and closes, and the game refills the power once. Then the
# same taps with a viewer who closes the advert early, and with a network that has no
# advert: the power stays spent.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
game=(--guide off --start-time 2024-03-01T08:00:00Z --seed 7)

main="UI Root/mainUI(Clone)"
cat > watch.json <<JSON
[
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "$main/rightGroup/mf_accelerateBtn"}},
  {"snapshot": "full"},
  {"tap": "$main/rightGroup/mf_accelerateBtn", "hold_seconds": 60},
  {"wait": {"widget": "$main/adv4PowerGroup/btn_getPower", "max_frames": 120}},
  {"snapshot": "spent"},
  {"tap": "$main/adv4PowerGroup/btn_getPower"},
  {"wait": {"seconds": 3}},
  {"snapshot": "playing"},
  {"wait": {"seconds": 5}},
  {"snapshot": "watched"}
]
JSON

"$airline" run --data-dir "$work/data" --script watch.json "${game[@]}" --report r.json > run.log 2>&1 \
    || fail "the run failed" r.json
has r.json '"script_error"' && fail "the script did not play through" r.json
power() { value "$1" "r['snapshots']['$2']['acceleration_power']"; }
[ "$(power r.json full)" = "36.0" ] || fail "a new game does not start with full power" r.json
spent="$(power r.json spent)"
python3 -c "import sys; sys.exit(0 if float('$spent') < 1 else 1)" || fail "holding did not spend the power ($spent)" r.json
[ "$(value r.json "r['snapshots']['playing']['adverts']['rewarded_shown']")" = "1" ] \
    || fail "the power button showed no advert" r.json
[ "$(value r.json "r['snapshots']['playing']['adverts']['rewards_granted']")" = "0" ] || fail "granted before the advert ended" r.json
# Idle power creeps back slowly; only the reward refills it.
python3 -c "import sys; sys.exit(0 if float('$(power r.json playing)') < 1 else 1)" \
    || fail "the power came back before the advert ended" r.json
[ "$(power r.json watched)" = "36.0" ] || fail "the watched advert did not refill the power" r.json
for want in rewarded_shown:1 rewards_reported:1 rewards_granted:1 views_today:1; do
    key="${want%%:*}"
    [ "$(value r.json "r['snapshots']['watched']['adverts']['$key']")" = "${want##*:}" ] \
        || fail "after watching: $key is not ${want##*:}" r.json
done

# A viewer who leaves early, and a network without adverts, are granted nothing: the power stays spent.
for setting in '"advert_viewer": "cancel"' '"advert_fill": "no"'; do
    dir="$work/data-$(tr -dc a-z <<<"$setting")"
    mkdir -p "$dir"
    echo "{$setting}" > "$dir/config.json"
    "$airline" run --data-dir "$dir" --script watch.json "${game[@]}" --report f.json > f.log 2>&1 \
        || fail "the run with $setting failed" f.json
    has f.json '"script_error"' && fail "$setting: the script did not play through" f.json
    [ "$(value f.json "r['snapshots']['watched']['adverts']['rewards_granted']")" = "0" ] \
        || fail "$setting: granted anyway" f.json
    [ "$(value f.json "r['snapshots']['watched']['adverts']['views_today']")" = "0" ] \
        || fail "$setting: counted a view" f.json
    python3 -c "import sys; sys.exit(0 if float('$(power f.json watched)') < 5 else 1)" \
        || fail "$setting: the power came back ($(power f.json watched))" f.json
done
echo ok
