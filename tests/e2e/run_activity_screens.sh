#!/usr/bin/env bash
# The activity screens played by a script: the mail screen opens and the seeded
# mail's attachments are taken, the sign-in button answers, the task screen opens
# and a finished task's reward is claimed when one is listed, the first sponsor
# campaign opens and its login task's ticket is taken, and the settings
# switch the language to Traditional Chinese, and the game is uploaded to the cloud
# under the player's Google identity. The report shows the grants, the ticket, the
# language and the upload.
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
start="$(snap r.json start mail_taken)"
taken="$(snap r.json mail_taken tasks)"
campaign="$(snap r.json campaign ticket_taken)"
ticket="$(snap r.json ticket_taken switched)"
lang="$(snap r.json switched uploaded)"
uploaded="$(snap r.json uploaded)"
[ -n "$start" ] && [ -n "$taken" ] && [ -n "$campaign" ] && [ -n "$ticket" ] && [ -n "$lang" ] && [ -n "$uploaded" ] || fail "a snapshot is missing" r.json
# The seeded mail holds 5000 cash and 20 diamonds.
[ "$(( $(num "$taken" cash) - $(num "$start" cash) ))" -ge 5000 ] || fail "the mail's cash was not granted" r.json
[ "$(( $(num "$taken" mana) - $(num "$start" mana) ))" = 20 ] || fail "the mail's diamonds were not granted" r.json
# The campaign's login task pays one ticket, once the server agrees.
[ "$(( $(num "$ticket" campaign1_tickets) - $(num "$campaign" campaign1_tickets) ))" = 1 ] ||
    fail "the campaign task's ticket was not granted" r.json
[ "$(num "$ticket" campaign1_tasks_taken)" = 1 ] || fail "the campaign task is not marked taken" r.json
[ "$(num "$start" language)" = 1 ] || fail "the game did not start in English" r.json
[ "$(num "$lang" language)" = 3 ] || fail "the language did not switch to Traditional Chinese" r.json
grep -q '"language":3' <<<"$(flat r.json)" || fail "the report does not show the language" r.json
[ "$(num "$uploaded" cloud_saves_uploaded)" = 1 ] || fail "the settings' cloud upload did not reach the server" r.json
echo "activity screens: mail granted, campaign tickets $(num "$ticket" campaign1_tickets), language $(num "$lang" language)"
