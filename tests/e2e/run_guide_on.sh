#!/usr/bin/env bash
# A new game with the newbie guide reaches the airport with no crew yet and no flights flown.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
num() { grep -o "\"$2\":-\\?[0-9]*" <<<"$(flat "$1")" | head -1 | cut -d: -f2; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }

"$airline" run --data-dir "$work/data" --guide on --game-minutes 30 \
    --start-time 2024-03-01T08:00:00Z --seed 3 --report r.json > run.log 2>&1 || fail "run failed" run.log
[ "$(num r.json state)" = 5 ] || fail "the run did not reach the airport" r.json
grep -q '"loaded_save":false' <<<"$(flat r.json)" || fail "no new game" r.json
[ "$(num r.json employees)" = 0 ] || fail "a guided new game has crew before the guide gives it" r.json
[ "$(num r.json flights_flown)" = 0 ] || fail "a guided new game flew before the guide" r.json
grep -q '"flights_today":{}' <<<"$(flat r.json)" || fail "a guided new game has flights scheduled" r.json
[ "$(num r.json game_minutes)" -ge 30 ] || fail "the world clock did not run" r.json
test -s "$work/data/res/guest/0/save/World0/myData.sav" || fail "the new game was not saved"

# A bad switch is refused, not run.
if "$airline" run --data-dir "$work/data" --guide maybe --frames 1 2>/dev/null; then fail "--guide maybe was accepted"; fi
echo "ok"
