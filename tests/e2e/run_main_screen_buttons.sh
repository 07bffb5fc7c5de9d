#!/usr/bin/env bash
# A new game without the guide: the player opens the help pages from the main screen, pages
# forward twice and back once, closes them, unfolds the bottom bar, and opens the daily finance
# through the main screen's finance message (its button shows only from the third route).
# The report shows the page reached, the bar unfolded and the finance screen open over the main screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
# The main screen's state in snapshot `$1`, as JSON.
screen() { json_value r.json "r['snapshots']['$1']['main_screen']" | tr -d ' '; }
main="UI Root/mainUI(Clone)"
help="$main/tutorialGroup"

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "$main/btnGroupBelowResBar/mf_tutorialBtn"}},
  {"wait": {"frames": 10}},
  {"tap": "$main/btnGroupBelowResBar/mf_tutorialBtn"},
  {"wait": {"widget": "$help/nextTutorialBtn", "max_frames": 60}},
  {"snapshot": "opened"},
  {"tap": "$help/nextTutorialBtn"},
  {"wait": {"frames": 30}},
  {"tap": "$help/nextTutorialBtn"},
  {"wait": {"frames": 30}},
  {"snapshot": "paged"},
  {"tap": "$help/prevTutorialBtn"},
  {"wait": {"frames": 30}},
  {"snapshot": "back"},
  {"tap": "$help/btn_close"},
  {"wait": {"frames": 30}},
  {"tap": "$main/bottomBtnGroup/mf_foldBtn"},
  {"wait": {"frames": 30}},
  {"snapshot": "unfolded"},
  {"message": "ClickDailyInfoMsg"},
  {"wait": {"open": "DailyInfoFrame", "max_frames": 120}},
  {"wait": {"frames": 10}}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json \
    --start-time 2024-03-01T08:00:00Z --seed 5 --report r.json > run.log 2>&1 || fail "run failed" run.log
! has r.json '"script_error"' || fail "the script could not be played" r.json
grep -q '"tutorial_open":true,"tutorial_page":0' <<<"$(screen opened)" || fail "the help did not open on its first page" r.json
grep -q '"tutorial_page":2' <<<"$(screen paged)" || fail "the help did not page forward" r.json
grep -q '"tutorial_page":1' <<<"$(screen back)" || fail "the help did not page back" r.json
unfolded="$(screen unfolded)"
grep -q '"tutorial_open":false' <<<"$unfolded" || fail "the help did not close" r.json
grep -q '"fold_bar_expanded":true' <<<"$unfolded" || fail "the bottom bar did not unfold" r.json
[ "$(value r.json "32 in r['frames_open']")" = True ] || fail "the daily finance is not open" r.json
[ "$(value r.json "5 in r['frames_open']")" = True ] || fail "the main screen closed under the daily finance" r.json
