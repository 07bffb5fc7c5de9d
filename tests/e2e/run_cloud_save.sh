#!/usr/bin/env bash
# The server conversation of a new game: the seeded mail and campaigns arrive, the
# super properties are measured, and a cloud save uploaded by one run is restored by
# a second run of the same account in another data folder, while a third account's
# request for it is refused. All three runs share one separately started airline-server.
set -euo pipefail
airline="$1"
source "$(dirname "${BASH_SOURCE[0]}")/lib/server.sh"
cd "$work"

start_server

"$airline" run --data-dir d1 --server "$url" --guide off --game-days 1 --seed 3 \
    --start-time 2024-03-01T08:00:00Z --report r1.json --cloud-upload e2e-cloud-id > run1.log 2>&1 ||
    fail "the first run failed" run1.log
[ "$(num r1.json mails)" = 1 ] || fail "a new player does not receive the one seeded mail" r1.json
[ "$(num r1.json commersials)" = 2 ] || fail "the two campaigns did not arrive" r1.json
[ "$(text r1.json cloud)" = uploaded ] || fail "the cloud save was not uploaded" run1.log
grep -q '"kind":"super_properties"' d1/events.jsonl || fail "no super properties event" d1/events.jsonl
if grep -q 'not sent yet' run1.log; then fail "an action was left unsent" run1.log; fi
if grep -q '"sessionId"\|"signv"' d1/events.jsonl; then fail "a secret reached the events file" d1/events.jsonl; fi

# The device id alone names the account but does not claim it: without the data
# folder's credential the login is refused, and nothing is restored.
if grep -q "$(cat d1/device-id)" d1/events.jsonl run1.log; then fail "the device id reached the events file or the log"; fi
if grep -q "$(cat d1/credential)" d1/events.jsonl run1.log r1.json; then fail "the credential was written out"; fi
mkdir -p d4
cp d1/device-id d4/device-id
rc=0
"$airline" run --data-dir d4 --server "$url" --guide off --frames 300 --seed 3 \
    --start-time 2024-03-05T08:00:00Z --report r4.json --cloud-restore e2e-cloud-id > run4.log 2>&1 || rc=$?
[ "$rc" = 4 ] || fail "the run without the credential did not end as a refused login (exit $rc)" run4.log
[ "$(text r4.json login)" = refused ] || fail "the report does not say the login was refused" r4.json
[ "$(text r4.json cloud)" != restored ] || fail "a device id alone restored the account's cloud save" r4.json
grep -q "refused tryLogin" server.err server.out || fail "the server did not refuse the login" server.err

# Another data folder of the same account: its device id and its credential.
mkdir -p d2
cp d1/device-id d1/credential d2/
"$airline" run --data-dir d2 --server "$url" --guide off --frames 300 --seed 3 \
    --start-time 2024-03-05T08:00:00Z --report r2.json --cloud-restore e2e-cloud-id > run2.log 2>&1 ||
    fail "the second run failed" run2.log
[ "$(text r2.json cloud)" = restored ] || fail "the second run did not restore the cloud save" run2.log
[ "$(num r2.json saved_game_minutes)" = "$(num r1.json saved_game_minutes)" ] ||
    fail "the restored game is not the uploaded one" r2.json
[ "$(num r2.json cash)" = "$(num r1.json cash)" ] || fail "the restored cash differs" r2.json
test -s d2/res/guest/0/save/World0/myData.sav || fail "the restored game was not saved" r2.json

# Another account (another seed makes another device id) knows the identity but is not its owner.
"$airline" run --data-dir d3 --server "$url" --guide off --frames 300 --seed 4 \
    --start-time 2024-03-05T08:00:00Z --report r3.json --cloud-restore e2e-cloud-id > run3.log 2>&1 ||
    fail "the third run failed" run3.log
[ "$(cat d3/device-id)" != "$(cat d1/device-id)" ] || fail "the third run is not another device"
[ "$(text r3.json cloud)" = refused ] || fail "another account read the cloud save" r3.json
