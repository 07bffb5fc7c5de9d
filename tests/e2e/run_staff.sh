#!/usr/bin/env bash
# The staff screen played by a script: the welcome mail's diamonds are taken,
# the main screen's staff button opens the list, a pilot is recruited with the
# money method and hired from the result card, the new employee's detail is
# opened, the missing train book is bought with diamonds from its panel, the
# pilot is trained a level and cheered up for two diamonds, the detail closes,
# the first route's detail opens beside the list with its pilot slot chosen,
# and the list's assignment seats the new pilot there. The report lists the
# crew, their levels and the routes.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
field() { json_value "$1" "r$2"; }
staff='UI Root/staffUI(Clone)'
detail='UI Root/staffDetailUI(Clone)'
mail='UI Root/mailUI(Clone)'
dlg='UI Root/commonDlg(Clone)/bg/btnConfirm'
npc='UI Root/NPCDialogUI(Clone)/tapArea'
# An action's confirmation, then the employee's line tapped through.
confirm_and_talk=$(cat <<STEPS
  {"wait": {"widget": "$dlg", "max_frames": 60}},
  {"wait": {"frames": 30}},
  {"tap": "$dlg"},
  {"wait": {"frames": 40}},
  {"wait": {"widget": "$npc", "max_frames": 60}},
  {"wait": {"frames": 30}},
  {"tap": "$npc"},
  {"wait": {"frames": 20}},
  {"tap": "$npc"},
  {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}},
STEPS
)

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
  {"wait": {"closed": "MailFrame"}},
  {"wait": {"frames": 30}},
  {"snapshot": "mail"},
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
  {"snapshot": "detail"},
  {"tap": "$detail/commonBtnGroup/btn_train"},
  {"wait": {"widget": "$detail/BuyTrainBookGroup/btn_buy", "max_frames": 60}},
  {"tap": "$detail/BuyTrainBookGroup/btn_buy"},
  {"wait": {"frames": 5}},
  {"snapshot": "bought"},
  {"tap": "$detail/commonBtnGroup/btn_train"},
$confirm_and_talk
  {"snapshot": "trained"},
  {"tap": "$detail/commonBtnGroup/btn_bonus"},
$confirm_and_talk
  {"snapshot": "cheered"},
  {"message": "CloseStaffDetailMsg"},
  {"wait": {"closed": "StaffDetailFrame", "max_frames": 60}},
  {"message": "ClickRouteMsg"},
  {"wait": {"open": "RouteFrame", "max_frames": 60}},
  {"message": "ClickRouteMsg", "param": 20001},
  {"wait": {"open": "RouteDetailFrame", "max_frames": 60}},
  {"message": "SelectConfigChildObjectMsg", "param": 12003},
  {"message": "AssignStaffMsg"},
  {"wait": {"closed": "StaffFrame", "max_frames": 60}}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json --start-time 2024-03-01T08:00:00Z --seed 5 --guide off \
    --report r.json > run.log 2>&1 || fail "the script failed" r.json
[ "$(field r.json "['script_steps_done']")" = 69 ] || fail "not every step was done" r.json
[ "$(field r.json "['snapshots']['card']['employees']")" = 2 ] || fail "the search hired before the card" r.json
[ "$(field r.json "['snapshots']['hired']['employees']")" = 3 ] || fail "the hire added nobody" r.json
# The young company's first recruit is the fixed pilot 11010, seated on the first route.
python3 - r.json <<'PY' || fail "the new pilot does not fly the first route" r.json
import json, sys
crew = json.load(open(sys.argv[1]))["crew"]
assert {"id": 11010, "type": 0, "route": 20001} in crew, crew
PY
# The welcome mail's diamonds buy the one missing pilot book (four for twenty
# diamonds: five), training spends it for a level, and the cheer-up costs two.
python3 - r.json <<'PY' || fail "the detail's purchase, training or cheer-up went wrong" r.json
import json, sys
r = json.load(open(sys.argv[1]))
snaps = r["snapshots"]
def pilot(snap):
    return next(c for c in snaps[snap]["crew_detail"] if c["id"] == 11010)
mana = snaps["detail"]["mana"]
assert mana >= 7, snaps["detail"]
assert snaps["bought"]["train_books"]["pilot"] == 1 and snaps["bought"]["mana"] == mana - 5, snaps["bought"]
assert pilot("detail")["level"] == 1 and pilot("trained")["level"] == 2, (pilot("detail"), pilot("trained"))
assert snaps["trained"]["train_books"]["pilot"] == 0, snaps["trained"]
assert pilot("trained")["salary"] > pilot("detail")["salary"], pilot("trained")
assert snaps["cheered"]["mana"] == mana - 7, snaps["cheered"]
assert pilot("cheered")["mood"] == pilot("cheered")["max_mood"], pilot("cheered")
PY
echo "staff e2e passed"
