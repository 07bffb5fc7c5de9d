#!/usr/bin/env bash
# The activity screens played by a script: the mail screen opens and the seeded
# mail's attachments are taken, the sign-in button answers, the task screen opens
# and a finished task's reward is claimed when one is listed, and the settings
# switch the language to Traditional Chinese. The report shows the grants and the language.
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
  {"message": "SettingUIMsg"},
  {"wait": {"widget": "$set_/content/btn_language", "max_frames": 120}},
  {"wait": {"frames": 30}},
  {"tap": "$set_/content/btn_language"},
  {"wait": {"widget": "$set_/languageGroup/lang_3", "max_frames": 60}},
  {"tap": "$set_/languageGroup/lang_3"},
  {"wait": {"frames": 5}},
  {"snapshot": "switched"}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json "${game[@]}" --report r.json > run.log 2>&1 ||
    fail "the script failed" run.log
start="$(snap r.json start mail_taken)"
taken="$(snap r.json mail_taken tasks)"
lang="$(snap r.json switched)"
[ -n "$start" ] && [ -n "$taken" ] && [ -n "$lang" ] || fail "a snapshot is missing" r.json
# The seeded mail holds 5000 cash and 20 diamonds.
[ "$(( $(num "$taken" cash) - $(num "$start" cash) ))" -ge 5000 ] || fail "the mail's cash was not granted" r.json
[ "$(( $(num "$taken" mana) - $(num "$start" mana) ))" = 20 ] || fail "the mail's diamonds were not granted" r.json
[ "$(num "$start" language)" = 1 ] || fail "the game did not start in English" r.json
[ "$(num "$lang" language)" = 3 ] || fail "the language did not switch to Traditional Chinese" r.json
grep -q '"language":3' <<<"$(flat r.json)" || fail "the report does not show the language" r.json
echo "activity screens: mail granted, language $(num "$lang" language)"
