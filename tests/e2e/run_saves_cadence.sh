#!/usr/bin/env bash
# One seed, one start time and one script played twice: once with every frame's
# saves written at its end, once on the virtual clock's 50 ms cadence of wall
# time. The game asks for the same saves in both; far fewer reach the disk on
# the cadence, and both data folders end byte for byte the same (the embedded
# server's database aside, which keeps its own pages and journal).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
mail='UI Root/mailUI(Clone)'

# The welcome mail's diamonds taken (a player-file save mid-frame), then a world
# day, across the day change that writes the backups.
cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"message": "BtnMailMsg"},
  {"wait": {"widget": "$mail/content/mailGrid/MailItem(Clone)", "max_frames": 600}},
  {"tap": "$mail/content/mailGrid/MailItem(Clone)"},
  {"wait": {"widget": "$mail/mailDetailGroup/mailDetail_getAttachment", "max_frames": 120}},
  {"tap": "$mail/mailDetailGroup/mailDetail_getAttachment"},
  {"wait": {"frames": 60}},
  {"tap": "$mail/content/btn_close"},
  {"wait": {"closed": "MailFrame"}}
]
JSON
play() {  # name, interval
    "$airline" run --data-dir "$work/$1" --script play.json --guide off --game-minutes 1400 \
        --start-time 2024-03-01T08:00:00Z --seed 11 --save-interval-ms "$2" --report "$1.json" > "$1.log" 2>&1 ||
        fail "the run $1 failed" "$1.log"
}
play every 0
play cadence 50

python3 - every.json cadence.json <<'PY' || fail "the reports' saves disagree" cadence.json
import json, sys
every, cadence = (json.load(open(p)) for p in sys.argv[1:3])
assert "script_error" not in every and "script_error" not in cadence, (every, cadence)
assert every["game_minutes"] >= 1400, every["game_minutes"]
saves = lambda r: {s["file"]: s for s in r["saves"]}
e, c = saves(every), saves(cadence)
assert e.keys() == c.keys(), (sorted(e), sorted(c))
for f in ("myData.sav", "myTime.sav", "passengers.sav", "myData.bak", "myTime.bak"):
    assert "res/guest/0/save/World0/" + f in e, ("not saved", f, sorted(e))
for f in e:
    assert e[f]["writes"] == c[f]["writes"], ("asked for differently", f, e[f], c[f])
    assert e[f]["bytes"] == c[f]["bytes"], ("sizes differ", f, e[f], c[f])
# The time file is asked for every world minute: each ask reaches the disk when
# forced, and far fewer on the cadence.
t = "res/guest/0/save/World0/myTime.sav"
assert e[t]["disk_writes"] >= 1400, e[t]
assert c[t]["disk_writes"] < e[t]["disk_writes"], (c[t], e[t])
# The player record is encoded at the end of each frame that asked for it, whether
# or not that write reaches the disk: as often on the cadence as with every write,
# and at least once for each time its file or its backup reached the disk.
assert every["player_encodes"] == cadence["player_encodes"], (every["player_encodes"], cadence["player_encodes"])
d, b = "res/guest/0/save/World0/myData.sav", "res/guest/0/save/World0/myData.bak"
assert e[d]["disk_writes"] + e[b]["disk_writes"] <= every["player_encodes"] <= e[d]["writes"] + e[b]["writes"], (
    every["player_encodes"], e[d], e[b])
assert 0 <= cadence["player_encodes_unchanged"] <= cadence["player_encodes"], cadence["player_encodes_unchanged"]
PY
# Every file of the two folders, the server's database aside.
diff -r -x 'server.db' -x 'server.db-*' -x credential every cadence > folders.diff ||
    fail "the two data folders differ" folders.diff
echo "disk writes of the time file: every frame $(grep -o '"disk_writes": [0-9]*' every.json | head -1), cadence $(grep -o '"disk_writes": [0-9]*' cadence.json | head -1)"
