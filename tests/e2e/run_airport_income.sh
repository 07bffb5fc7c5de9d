#!/usr/bin/env bash
# The airport earns its money: two world days of a new game without the guide
# book ticket income through the passengers who check in, and write the
# passenger file; a run that ends while a flight checks in leaves passengers
# walking, and the next run on the folder puts them back in the airport.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
data="$work/data"

clock_end() { grep -o '"utc":"[^"]*"' "$data/virtual-clock.json" | cut -d'"' -f4; }

"$airline" run --data-dir "$data" --guide off --game-days 2 --seed 3 --report r1.json > run1.log 2>&1 ||
    fail "first run failed" run1.log
[ "$(num r1.json state)" = 5 ] || fail "the first run did not reach the airport" r1.json
# The home route's tickets pay the crew's wages and the fuel at each day change, which leave the
# cash at 0 and the rest as debt: the takings tell what the airport earned.
[ "$(num r1.json ticket)" -gt 100 ] || fail "the airport earned nothing over the starting 100" r1.json
[ "$(num r1.json wage)" -gt 0 ] || fail "the day change paid no wages from the takings" r1.json
has r1.json '"income":{' || fail "the report has no income by way" r1.json
[ "$(num r1.json ticket)" -gt 0 ] || fail "no ticket was booked at check-in" r1.json
[ "$(num r1.json paying_passengers)" -gt 0 ] || fail "no passenger paid" r1.json
has r1.json '"file":"res/guest/0/save/World0/passengers.sav","writes":[1-9]' ||
    fail "the report does not list passengers.sav among the saves" r1.json

# From 03:30 to 06:00: the first flight of the day is checking in, its passengers walk.
"$airline" run --data-dir "$data" --guide off --game-minutes 150 --start-time "$(clock_end)" --seed 3 \
    --report r2.json > run2.log 2>&1 || fail "second run failed" run2.log
walking="$(num r2.json passengers)"
[ "$walking" -gt 0 ] || fail "no passenger walks while a flight checks in" r2.json

"$airline" run --data-dir "$data" --guide off --game-minutes 10 --start-time "$(clock_end)" --seed 3 \
    --report r3.json > run3.log 2>&1 || fail "third run failed" run3.log
[ "$(num r3.json state)" = 5 ] || fail "the restoring run did not reach the airport" r3.json
[ "$(num r3.json passengers_restored)" -gt 0 ] || fail "the walking passengers were not restored" r3.json
[ "$(num r3.json passengers_restored)" -le "$walking" ] || fail "more passengers restored than were walking" r3.json
echo "ok: $(num r1.json ticket) in tickets, $(num r3.json passengers_restored) of $walking passengers restored"
