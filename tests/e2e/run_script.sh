#!/usr/bin/env bash
# The headless player: a script answers the login screen's age notice by tapping
# its button, the report's snapshots show the notice open and then gone, and the
# same script on a fresh folder gives the same report. Then the failure contract.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
# Without the newbie guide: its first step would hold the world clock this script waits on.
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off)
login='UI Root/loginUI(Clone)/content'

cat > answer.json <<JSON
[
  {"wait": {"widget": "$login/btn_age"}},
  {"tap": "$login/btn_age"},
  {"wait": {"widget": "$login/ageDetailGroup/btn_closeAge", "max_frames": 60}},
  {"snapshot": "notice_open"},
  {"tap": "$login/ageDetailGroup/btn_closeAge"},
  {"wait": {"frames": 2}},
  {"snapshot": "notice_answered"},
  {"wait": {"state": 5}},
  {"wait": {"game_minutes": 10}}
]
JSON
for n in 1 2; do
    "$airline" run --data-dir "$work/data$n" --script answer.json --list-widgets "${game[@]}" --report r$n.json \
        > run$n.log 2>&1 || fail "the script failed" r$n.json
done
has r1.json '"script_steps_done":9' || fail "not every step was done" r1.json
has r1.json '"script_error"' && fail "a script that played through reports an error" r1.json
has r1.json '"state":5' || fail "the run did not reach the airport" r1.json
[ "$(value r1.json "r['widgets'][0]['path'].startswith('UI Root/')")" = True ] || fail "--list-widgets listed nothing" r1.json
# The tap opened the notice; the tap on its button closed it again.
grep -q 'ageDetailGroup/lb_ageDetailTitle' <<<"$(snapshot r1.json notice_open)" || fail "the notice did not open" r1.json
answered="$(snapshot r1.json notice_answered)"
grep -q 'UIRoot/loginUI(Clone)/content/btn_age' <<<"$answered" || fail "the answered snapshot lists no widgets" r1.json
grep -q 'ageDetailGroup' <<<"$answered" && fail "the notice is still open after its button was tapped" r1.json
# Without an end option the run ends one frame after the last step.
has r1.json '"game_minutes":10' || fail "the run did not end after its last wait" r1.json
echo '[{"wait": {"frames": 10}}]' > ten.json
"$airline" run --data-dir "$work/data0" --script ten.json "${game[@]}" --report r0.json > run0.log 2>&1 \
    || fail "a ten-frame wait failed" run0.log
has r0.json '"frames":11,' || fail "the run did not end one frame after its last step" r0.json
# Two fresh folders, one seed, one start: one report, wall-clock figures aside.
diff <(grep -v '"wall_seconds"\|"disk_writes"' r1.json) <(grep -v '"wall_seconds"\|"disk_writes"' r2.json) \
    || fail "the same script gave two different reports"

# A step that cannot be done: exit code 3, the step and the reason in the report.
cat > missing.json <<JSON
[{"wait": {"frames": 3}}, {"tap": "$login/btn_nothing"}]
JSON
rc=0
"$airline" run --data-dir "$work/data3" --script missing.json "${game[@]}" --report r3.json > run3.log 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a failed step exited with $rc, not 3" run3.log
has r3.json '"script_steps_done":1' || fail "the steps done are not reported" r3.json
has r3.json '"script_error":{"step":1,"reason":"nosuchwidget:UIRoot/loginUI(Clone)/content/btn_nothing"}' \
    || fail "the failed step is not reported" r3.json
has r3.json '"frames":4' || fail "the run did not stop at the failed step" r3.json

# An end option first: the steps left are an error.
rc=0
"$airline" run --data-dir "$work/data4" --script answer.json --frames 30 "${game[@]}" --report r4.json > run4.log 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a run that ended before its script exited with $rc" run4.log
has r4.json '"frames":30' || fail "--frames did not end the run" r4.json
has r4.json 'therunendedbeforethisstepwasdone' || fail "the unfinished step is not reported" r4.json

# A malformed script is refused before the game starts, naming the step and the field.
echo '[{"wait": {"frames": 1}}, {"drag": "UI Root/x", "by": [1]}]' > bad.json
rc=0
"$airline" run --data-dir "$work/data5" --script bad.json --report r5.json > run5.log 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a malformed script exited with $rc" run5.log
grep -q 'step 1: field "by"' run5.log || fail "the refusal does not name the step and the field" run5.log
has r5.json '"script_error":{"step":1,' || fail "the refused step is not reported" r5.json
[ ! -e "$work/data5" ] || fail "a malformed script started the game"
echo "ok"
