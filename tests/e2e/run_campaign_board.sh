#!/usr/bin/env bash
# The card-board campaign played by a script: the main screen opens the campaign the
# local server runs, its login task pays lottery tickets, and a ticket turns one card
# of the board, which pays its campaign tickets. The report shows the counts.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
# The snapshot `$2` of report `$1`: its text up to the next snapshot's label (`$3`, or the end).
snap() { flat "$1" | sed 's/.*"snapshots"://' | sed "s/.*\"$2\"://" | sed "s/\"${3:-@none@}\":.*//"; }
num() { grep -o "\"$2\":-\\?[0-9]*" <<<"$1" | head -1 | cut -d: -f2; }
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
opened="$(snap r.json opened task_taken)"
taken="$(snap r.json task_taken flipped)"
flipped="$(snap r.json flipped)"
[ -n "$opened" ] && [ -n "$taken" ] && [ -n "$flipped" ] || fail "a snapshot is missing" r.json
[ "$(num "$opened" campaign2_lottery_tickets)" = 0 ] || fail "the campaign did not start without lottery tickets" r.json
[ "$(num "$taken" campaign2_lottery_tickets)" = 10 ] || fail "the login task did not pay its 10 lottery tickets" r.json
[ "$(num "$flipped" campaign2_lottery_tickets)" = 9 ] || fail "turning a card did not spend one lottery ticket" r.json
[ "$(num "$flipped" campaign2_lottery_tickets_used)" = 1 ] || fail "the server did not count the used ticket" r.json
[ "$(num "$flipped" campaign2_cards_face_up)" = 1 ] || fail "no card of the board was turned" r.json
gain=$(( $(num "$flipped" campaign2_tickets) - $(num "$opened" campaign2_tickets) ))
case "$gain" in 10|15|20) ;; *) fail "the turned card paid $gain campaign tickets" r.json ;; esac
echo "campaign board: one card turned, $gain campaign tickets"
