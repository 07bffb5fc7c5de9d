#!/usr/bin/env bash
# The card-board campaign played by a script: the main screen opens the campaign the
# local server runs, its login task pays lottery tickets, and a ticket turns one card
# of the board, which pays its campaign tickets. The report shows the counts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off)
view='UI Root/commersialType2(Clone)/content/bg/Scroll View'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"message": "OpenCommersialMsg", "param": 2},
  {"wait": {"widget": "$view/pages/page_task/taskGrid/bond_1/btn_get", "max_frames": 120}},
  {"wait": {"frames": 10}},
  {"snapshot": "opened"},
  {"tap": "$view/pages/page_task/taskGrid/bond_1/btn_get"},
  {"wait": {"frames": 30}},
  {"snapshot": "task_taken"},
  {"tap": "$view/tabs/tab1"},
  {"wait": {"widget": "$view/pages/page_game/btn_flip", "max_frames": 60}},
  {"tap": "$view/pages/page_game/btn_flip"},
  {"wait": {"frames": 90}},
  {"snapshot": "flipped"}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json "${game[@]}" --report r.json > run.log 2>&1 ||
    fail "the script failed" run.log
[ "$(value r.json "all(s in r['snapshots'] for s in ('opened', 'task_taken', 'flipped'))")" = True ] || fail "a snapshot is missing" r.json
[ "$(snap r.json opened campaign2_lottery_tickets)" = 0 ] || fail "the campaign did not start without lottery tickets" r.json
[ "$(snap r.json task_taken campaign2_lottery_tickets)" = 10 ] || fail "the login task did not pay its 10 lottery tickets" r.json
[ "$(snap r.json flipped campaign2_lottery_tickets)" = 9 ] || fail "turning a card did not spend one lottery ticket" r.json
[ "$(snap r.json flipped campaign2_lottery_tickets_used)" = 1 ] || fail "the server did not count the used ticket" r.json
[ "$(snap r.json flipped campaign2_cards_face_up)" = 1 ] || fail "no card of the board was turned" r.json
gain=$(( $(snap r.json flipped campaign2_tickets) - $(snap r.json opened campaign2_tickets) ))
case "$gain" in 10|15|20) ;; *) fail "the turned card paid $gain campaign tickets" r.json ;; esac
echo "campaign board: one card turned, $gain campaign tickets"
