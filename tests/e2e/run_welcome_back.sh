#!/usr/bin/env bash
# A player comes back after two hours away: the welcome-back offer is put aside (minimised),
# which saves the game and keeps the income; the main screen's offline-income button shows the
# offer again and taking it adds the income.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
dlg='UI Root/offlineBenefitsDlg(Clone)/bg'

echo '[{"wait": {"state": 5}}, {"wait": {"frames": 30}}]' > first.json
cat > back.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"widget": "$dlg/btnMinimal", "max_frames": 600}},
  {"snapshot": "welcomed"},
  {"tap": "$dlg/btnMinimal"},
  {"wait": {"frames": 30}},
  {"snapshot": "minimised"},
  {"wait": {"widget": "UI Root/mainUI(Clone)/leftBtnGroup/offlineBenifitBtn", "max_frames": 60}},
  {"tap": "UI Root/mainUI(Clone)/leftBtnGroup/offlineBenifitBtn"},
  {"wait": {"widget": "$dlg/btnConfirm", "max_frames": 120}},
  {"tap": "$dlg/btnConfirm"},
  {"wait": {"frames": 30}},
  {"snapshot": "taken"}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script first.json --start-time 2024-03-01T08:00:00Z --seed 5 \
    --report r1.json > run1.log 2>&1 || fail "the first run failed" run1.log
"$airline" run --data-dir "$work/data" --guide off --script back.json --away 7200 --seed 5 \
    --report r2.json > run2.log 2>&1 || fail "the return failed" run2.log
[ "$(json_value r2.json "r.get('script_error')")" = "null" ] || fail "the script could not be played" r2.json
[ "$(json_value r2.json "r['snapshots']['welcomed']['dialogs_open']")" = '["offlineBenefitsDlg"]' ] || fail "no welcome-back offer" r2.json
[ "$(json_value r2.json "r['snapshots']['minimised']['dialogs_open']")" = '[]' ] || fail "the offer was not put aside" r2.json
writes() { json_value r2.json "[s['writes'] for s in r['snapshots']['$1']['saves'] if s['file'].endswith('myData.sav')][0]"; }
[ "$(writes minimised)" -gt "$(writes welcomed)" ] || fail "putting the offer aside did not save" r2.json
cash() { json_value r2.json "r['snapshots']['$1']['cash']"; }
[ "$(cash minimised)" = "$(cash welcomed)" ] || fail "putting the offer aside paid it" r2.json
[ "$(cash taken)" -gt "$(cash minimised)" ] || fail "taking the offer added no income" r2.json
