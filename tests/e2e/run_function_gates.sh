#!/usr/bin/env bash
# A guided new game at company level 1: the build list is locked, so its message opens nothing
# and the player is told the level it opens at; the main screen stays. The account's number (the
# first guest's, 100001) is sent with the login event but withheld from the events file.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work

# The message is the one the airport button sends: the gate sits in its handler, so the message
# meets the same gate as a tap (the main screen's button cases play the taps themselves).
cat > play.json <<'JSON'
[{"wait":{"state":5}},{"wait":{"open":"MainUIFrame"}},{"message":"ClickAirportMsg"},{"wait":{"frames":10}},{"snapshot":"s"}]
JSON
"$airline" run --data-dir "$work/data" --guide on --script play.json --start-time 2024-03-01T08:00:00Z --seed 3 \
    --report r.json > run.log 2>&1 || fail "run failed" run.log
python3 - r.json <<'PY' || fail "the locked build list opened" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
s = r["snapshots"]["s"]
assert s["level"] == 1, s["level"]
assert 29 not in s["frames_open"], s["frames_open"]
assert 5 in s["frames_open"], s["frames_open"]
PY
[ "$(grep -c '"char_id":"(withheld)"' data/events.jsonl)" -ge 1 ] || fail "the login event did not go out" data/events.jsonl
[ "$(grep -c '"100001"' data/events.jsonl)" = 0 ] || fail "the account id reached the events file" data/events.jsonl
[ "$(grep -c '100001' data/events.jsonl)" = 0 ] || fail "the account id reached the events file" data/events.jsonl
echo "ok"
