#!/usr/bin/env bash
# A new game with the newbie guide: nothing happens until the player follows it (the guide's
# step holds the world clock); a player who follows it hires the first crew, schedules the
# first flights and sees them fly.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

# Nobody follows: the first step waits on the main screen with the clock held.
"$airline" run --data-dir "$work/idle" --guide on --frames 600 \
    --start-time 2024-03-01T08:00:00Z --seed 3 --report idle.json > idle.log 2>&1 || fail "run failed" idle.log
[ "$(num idle.json state)" = 5 ] || fail "the run did not reach the airport" idle.json
has idle.json '"loaded_save":false' || fail "no new game" idle.json
[ "$(num idle.json employees)" = 0 ] || fail "a guided new game has crew before the guide gives it" idle.json
[ "$(num idle.json flights_flown)" = 0 ] || fail "a guided new game flew before the guide" idle.json
has idle.json '"flights_today":{}' || fail "a guided new game has flights scheduled" idle.json
has idle.json '"guides_done":\[\]' || fail "a guide is done that nobody followed" idle.json
# The airport opens a minute before the main screen starts the guide; then the step holds the clock.
[ "$(num idle.json game_minutes)" -le 1 ] || fail "the world clock ran on during a guide step" idle.json
test -s "$work/idle/res/guest/0/save/World0/myData.sav" || fail "the new game was not saved"

# Following the guide for a game day.
echo '[{"guide": "follow"}]' > follow.json
"$airline" run --data-dir "$work/data" --guide on --game-days 1 --script follow.json \
    --start-time 2024-03-01T08:00:00Z --seed 3 --report r.json > run.log 2>&1 || fail "run failed" run.log
! has r.json '"script_error"' || fail "the follower could not follow" r.json
done_list() { value "$1" "','.join(map(str, r['guides_done']))"; }
done1="$(done_list r.json)"
[[ "$done1" == 50001,50002,50003,* ]] || fail "the first chapters are not done first: $done1" r.json
# The first take-off leads on to the next chapters: the crew's stamina, then the level goals.
[ "$(tr ',' '\n' <<<"$done1" | wc -l)" -gt 3 ] || fail "the guide stopped after three chapters: $done1" r.json
[[ "$done1" == 50001,50002,50003,51006,51003* ]] || fail "the take-off did not lead on to its chapters: $done1" r.json
[ "$(num r.json employees)" -gt 0 ] || fail "the guide hired nobody" r.json
[ "$(num r.json flights_flown)" -gt 0 ] || fail "no flight flew after the guide" r.json
[ "$(num r.json game_minutes)" -ge 1440 ] || fail "the world clock did not run a day" r.json

# The finished chapters are kept: a second run on the same save starts none of them again.
"$airline" run --data-dir "$work/data" --frames 600 --report again.json > again.log 2>&1 || fail "second run failed" again.log
has again.json '"loaded_save":true' || fail "the save was not loaded" again.json
[[ "$(done_list again.json)" == "$done1"* ]] || fail "the done guides were lost: $(done_list again.json)" again.json
[ "$(num again.json game_minutes)" -gt 0 ] || fail "a finished guide still holds the clock" again.json

# A bad switch is refused, not run.
if "$airline" run --data-dir "$work/data" --guide maybe --frames 1 2>/dev/null; then fail "--guide maybe was accepted"; fi
echo "ok"
