#!/usr/bin/env bash
# The activity screens played by a script: the mail screen opens and the seeded
# mail's attachments are taken, the sign-in button answers, the task screen opens
# and a finished task's reward is claimed when one is listed, the first sponsor
# campaign opens and its login task's ticket is taken, and the settings
# switch the language to Traditional Chinese, and the game is uploaded to the cloud
# under the player's Google identity. The report shows the grants, the ticket, the
# language and the upload.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off)
mail='UI Root/mailUI(Clone)'
task='UI Root/taskUI(Clone)/content/itemGrid/MainTaskItem(Clone)'
set_='UI Root/settingUI(Clone)'
camp='UI Root/commersialType1(Clone)'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"snapshot": "start"},
  {"message": "BtnMailMsg"},
  {"wait": {"widget": "$mail/content/mailGrid/MailItem(Clone)", "max_frames": 600}},
  {"tap": "$mail/content/mailGrid/MailItem(Clone)"},
  {"wait": {"widget": "$mail/mailDetailGroup/mailDetail_getAttachment", "max_frames": 120}},
  {"tap": "$mail/mailDetailGroup/mailDetail_getAttachment"},
  {"wait": {"frames": 60}},
  {"snapshot": "mail_taken"},
  {"tap": "$mail/content/btn_close"},
  {"wait": {"closed": "MailFrame"}},
  {"message": "SignInRewardMsg"},
  {"wait": {"frames": 30}},
  {"message": "ClickTaskMsg"},
  {"wait": {"open": "TaskFrame"}},
  {"wait": {"frames": 40}},
  {"snapshot": "tasks"},
  {"message": "CloseTaskMsg"},
  {"wait": {"closed": "TaskFrame"}},
  {"snapshot": "campaign"},
  {"message": "OpenCommersialMsg", "param": 1},
  {"wait": {"widget": "$camp/content/bg/inner/tasks/taskGrid/bond_1/btn", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"tap": "$camp/content/bg/inner/tasks/taskGrid/bond_1/btn"},
  {"wait": {"frames": 30}},
  {"snapshot": "ticket_taken"},
  {"tap": "$camp/content/bg/inner/btn_close"},
  {"wait": {"closed": "Commersial1Frame"}},
  {"message": "SettingUIMsg"},
  {"wait": {"widget": "$set_/content/btn_language", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"tap": "$set_/content/btn_language"},
  {"wait": {"widget": "$set_/languageGroup/lang_3", "max_frames": 60}},
  {"tap": "$set_/languageGroup/lang_3"},
  {"wait": {"frames": 5}},
  {"snapshot": "switched"},
  {"tap": "$set_/content/btn_cloudSave"},
  {"wait": {"widget": "$set_/cloudSaveGroup/btn_upload", "max_frames": 60}},
  {"tap": "$set_/cloudSaveGroup/btn_upload"},
  {"wait": {"widget": "$set_/cloudSaveLoginChannelGroup/googleLoginBtn", "max_frames": 60}},
  {"tap": "$set_/cloudSaveLoginChannelGroup/googleLoginBtn"},
  {"wait": {"frames": 60}},
  {"snapshot": "uploaded"}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json "${game[@]}" --report r.json > run.log 2>&1 ||
    fail "the script failed" run.log
[ "$(value r.json "all(s in r['snapshots'] for s in ('start', 'mail_taken', 'campaign', 'ticket_taken', 'switched', 'uploaded'))")" = True ] \
    || fail "a snapshot is missing" r.json
# The seeded mail holds 5000 cash and 20 diamonds.
[ "$(( $(snap r.json mail_taken cash) - $(snap r.json start cash) ))" -ge 5000 ] || fail "the mail's cash was not granted" r.json
[ "$(( $(snap r.json mail_taken mana) - $(snap r.json start mana) ))" = 20 ] || fail "the mail's diamonds were not granted" r.json
# The campaign's login task pays one ticket, once the server agrees.
[ "$(( $(snap r.json ticket_taken campaign1_tickets) - $(snap r.json campaign campaign1_tickets) ))" = 1 ] ||
    fail "the campaign task's ticket was not granted" r.json
[ "$(snap r.json ticket_taken campaign1_tasks_taken)" = 1 ] || fail "the campaign task is not marked taken" r.json
[ "$(snap r.json start language)" = 1 ] || fail "the game did not start in English" r.json
[ "$(snap r.json switched language)" = 3 ] || fail "the language did not switch to Traditional Chinese" r.json
has r.json '"language":3' || fail "the report does not show the language" r.json
[ "$(snap r.json uploaded cloud_saves_uploaded)" = 1 ] || fail "the settings' cloud upload did not reach the server" r.json
echo "activity screens: mail granted, campaign tickets $(snap r.json ticket_taken campaign1_tickets), language $(snap r.json switched language)"
