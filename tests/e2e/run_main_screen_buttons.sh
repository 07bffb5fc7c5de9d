#!/usr/bin/env bash
# A new game without the guide: the player opens the help pages from the main screen, pages
# forward twice and back once, closes them, unfolds the bottom bar, and opens the daily finance
# through the main screen's finance message (its button shows only from the third route).
# The report shows the page reached, the bar unfolded and the finance screen open over the main screen.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
# The snapshot `$2` of report `$1`: its text up to the next snapshot's label (`$3`, or the end).
snap() { flat "$1" | sed 's/.*"snapshots"://' | sed "s/.*\"$2\"://" | sed "s/\"${3:-@none@}\":.*//"; }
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
report="$(flat r.json)"
! grep -q '"script_error"' <<<"$report" || fail "the script could not be played" r.json
grep -q '"tutorial_open":true,"tutorial_page":0' <<<"$(snap r.json opened paged)" || fail "the help did not open on its first page" r.json
grep -q '"tutorial_page":2' <<<"$(snap r.json paged back)" || fail "the help did not page forward" r.json
grep -q '"tutorial_page":1' <<<"$(snap r.json back unfolded)" || fail "the help did not page back" r.json
unfolded="$(snap r.json unfolded)"
grep -q '"tutorial_open":false' <<<"$unfolded" || fail "the help did not close" r.json
grep -q '"fold_bar_expanded":true' <<<"$unfolded" || fail "the bottom bar did not unfold" r.json
last="$(sed 's/"snapshots":.*//' <<<"$report")"
open="$(grep -o '"frames_open":\[[0-9,]*\]' <<<"$last")"
grep -qE '[[,]32[],]' <<<"$open" || fail "the daily finance is not open" r.json
grep -qE '[[,]5[],]' <<<"$open" || fail "the main screen closed under the daily finance" r.json
