#!/usr/bin/env bash
# The staff screen played by a script: the main screen's staff button opens the
# list, a pilot is recruited with the money method and hired from the result
# card, the new employee's detail is opened and closed, the first route's
# detail opens beside the list with its pilot slot chosen, and the list's
# assignment seats the new pilot there. The report lists the crew and routes.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
field() { python3 -c "import json,sys; r=json.load(open('$1')); print(json.dumps(eval('r' + sys.argv[1])))" "$2"; }
staff='UI Root/staffUI(Clone)'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"tap": "UI Root/mainUI(Clone)/mf_staffBtn"},
  {"wait": {"widget": "$staff/listPage/filters/filter0", "max_frames": 60}},
  {"tap": "$staff/listPage/filters/filter0"},
  {"tap": "$staff/additionalPartGroup/btn_switch"},
  {"tap": "$staff/additionalPartGroup/recruitOptionGroup/option0"},
  {"wait": {"widget": "$staff/recruitResultGroup/card/commonBtnGroup/btn_hire", "max_frames": 400}},
  {"snapshot": "card"},
  {"tap": "$staff/recruitResultGroup/card/commonBtnGroup/btn_hire"},
  {"wait": {"frames": 10}},
  {"snapshot": "hired"},
  {"wait": {"widget": "UI Root/NPCDialogUI(Clone)/tapArea", "max_frames": 60}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"frames": 20}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}},
  {"message": "ClickStaffItemMsg", "param": 11010},
  {"wait": {"open": "StaffDetailFrame", "max_frames": 60}},
  {"message": "CloseStaffDetailMsg"},
  {"wait": {"closed": "StaffDetailFrame", "max_frames": 60}},
  {"message": "ClickRouteMsg"},
  {"wait": {"open": "RouteDetailFrame", "max_frames": 60}},
  {"message": "SelectConfigChildObjectMsg", "param": 12003},
  {"message": "AssignStaffMsg"},
  {"wait": {"closed": "StaffFrame", "max_frames": 60}}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json --start-time 2024-03-01T08:00:00Z --seed 5 --guide off \
    --report r.json > run.log 2>&1 || fail "the script failed" r.json
[ "$(field r.json "['script_steps_done']")" = 26 ] || fail "not every step was done" r.json
[ "$(field r.json "['snapshots']['card']['employees']")" = 2 ] || fail "the search hired before the card" r.json
[ "$(field r.json "['snapshots']['hired']['employees']")" = 3 ] || fail "the hire added nobody" r.json
# The young company's first recruit is the fixed pilot 11010, seated on the first route.
python3 - r.json <<'PY' || fail "the new pilot does not fly the first route" r.json
import json, sys
crew = json.load(open(sys.argv[1]))["crew"]
assert {"id": 11010, "type": 0, "route": 20001} in crew, crew
PY
echo "staff e2e passed"
