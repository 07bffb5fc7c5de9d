#!/usr/bin/env bash
# Two world days of a new game without the guide, then a second run on the same data
# folder that loads the save and goes on from where the first ended.
# With a server address as the third argument, both runs use that server.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
server_args=()
if [ -n "${3:-}" ]; then server_args=(--server "$3"); fi
enter_work
data="$work/data"
save="$data/res/guest/0/save/World0"

# The first integer value of a top-level or nested key in a report.

"$airline" run --data-dir "$data" "${server_args[@]}" --guide off --game-days 2 \
    --start-time 2024-03-01T08:00:00Z --seed 7 --report r1.json > run1.log 2>&1 || fail "first run failed" run1.log
test -s r1.json || fail "no report written"
[ "$(num r1.json state)" = 5 ] || fail "the first run did not reach the airport" r1.json
[ "$(num r1.json game_minutes)" -ge 2880 ] || fail "the first run did not play two world days" r1.json
has r1.json '"loaded_save":false' || fail "the first run did not start a new game" r1.json
[ "$(num r1.json employees)" -ge 2 ] || fail "a new game without the guide has no first crew" r1.json
[ "$(num r1.json flights_flown)" -gt 0 ] || fail "no flight took off in two world days" r1.json
for f in myData.sav myTime.sav myData.bak myTime.bak; do
    test -s "$save/$f" || fail "$f not written" r1.json
    has r1.json "\"file\":\"res/guest/0/save/World0/$f\",\"writes\":[1-9][0-9]*,\"bytes\":[1-9]" ||
        fail "the report does not list $f among the saves" r1.json
done
# Each event reaches the events file once, in the recorder's format.
[ "$(grep -c '"name":"install"' "$data/events.jsonl")" = 1 ] || fail "the install event is not written once" "$data/events.jsonl"
if grep -q '"sink"' "$data/events.jsonl"; then fail "a second writer wrote the events file" "$data/events.jsonl"; fi

# The second run starts its virtual clock where the first one ended.
end="$(grep -o '"utc":"[^"]*"' "$data/virtual-clock.json" | cut -d'"' -f4)"
test -n "$end" || fail "the first run did not record where its clock ended" "$data/virtual-clock.json"
"$airline" run --data-dir "$data" "${server_args[@]}" --guide off --game-minutes 60 \
    --start-time "$end" --seed 7 --report r2.json > run2.log 2>&1 || fail "second run failed" run2.log
[ "$(num r2.json state)" = 5 ] || fail "the second run did not reach the airport" r2.json
has r2.json '"loaded_save":true' || fail "the second run did not load the save" r2.json
[ "$(num r2.json flights_flown)" -ge "$(num r1.json flights_flown)" ] || fail "the loaded company lost its flights" r2.json
# The save's minute count goes on from the first run's: nothing lost, nothing added by time away.
first="$(num r1.json saved_game_minutes)"
second="$(num r2.json saved_game_minutes)"
played="$(num r2.json game_minutes)"
[ "$played" -ge 60 ] || fail "the second run did not play its hour" r2.json
[ "$second" = "$((first + played))" ] || fail "the clock did not go on from $first (+$played): $second" r2.json
# Both runs' clocks read what the saved minute count reads (minute 0 is day 1 03:30, days turn
# at 01:00): the reloaded clock goes on where the first run's stopped.
clock_of() {
    local m=$(($1 + 210))
    echo "$(((m - 60) / 1440 % 30 + 1)) $((m % 1440 / 60)) $((m % 60))"
}
reads() { echo "$(num "$1" world_day) $(num "$1" world_hour) $(num "$1" world_minute)"; }
[ "$(reads r1.json)" = "$(clock_of "$first")" ] || fail "the first run's clock $(reads r1.json) is not minute $first" r1.json
[ "$(reads r2.json)" = "$(clock_of "$second")" ] || fail "the reloaded clock $(reads r2.json) is not minute $second" r2.json
# The hour after midnight still carries the day before on the calendar; the run's minute count
# goes on through it, so a run that ends at 00:30 reads 1,260 minutes, not a day less. Another seed
# makes another device: a server refuses a second install of a device it has seen.
"$airline" run --data-dir "$work/night" "${server_args[@]}" --guide off --game-minutes 1260 \
    --start-time 2024-03-01T08:00:00Z --seed 8 --report r3.json > run3.log 2>&1 || fail "night run failed" run3.log
[ "$(num r3.json game_minutes)" = 1260 ] || fail "a run to 00:30 did not read 1260 minutes" r3.json
[ "$(num r3.json world_hour)" = 0 ] || fail "a run of 1260 minutes did not end after midnight" r3.json
echo "ok: two world days in $(value r1.json "r['wall_seconds']") s"
