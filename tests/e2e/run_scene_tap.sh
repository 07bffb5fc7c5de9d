#!/usr/bin/env bash
# Scripted scene taps: a tap on the check-in desk goes through the scene camera and the
# input pipeline (a first-level company without a guide is refused facility taps, so the
# main screen stays); a company that has grown to level 2 by its own play (a day's
# tickets pay the second route, whose opening raises the level) gets the desk's detail
# screen; a scene object that does not exist ends the run with exit code 3.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
game=(--start-time 2024-03-01T08:00:00Z --seed 5 --guide off)

cat > desk.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 60}},
  {"tap_scene": "objName_1000101"},
  {"wait": {"frames": 30}},
  {"snapshot": "after_tap"}
]
JSON
"$airline" run --data-dir "$work/data" --script desk.json "${game[@]}" --list-widgets --report r.json > run.log 2>&1 \
    || fail "the scene tap failed" r.json
has r.json '"script_steps_done":6' || fail "not every step was done" r.json
has r.json '"script_error"' && fail "a scene tap that was done reports an error" r.json
grep -q 'mainUI(Clone)' <<<"$(snapshot r.json after_tap)" || fail "the main screen is not open after the refused tap" r.json

echo '[{"wait": {"state": 5}}, {"tap_scene": "noSuchObject"}]' > missing.json
rc=0
"$airline" run --data-dir "$work/data2" --script missing.json "${game[@]}" --report r2.json > run2.log 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a tap on a missing scene object exited with $rc" run2.log
has r2.json '"reason":"tap_scenenoSuchObject:nosuchsceneobject"' || fail "the reason is not reported" r2.json

# Level 2 by play: the first day's tickets pay route 20002 on the world map, the map stays
# until its negotiation ends, the route's dialogs (the news sheet takes a tap after two
# seconds) and the level-up screen are closed, and
# back in the airport the desk's tap opens its detail in place of the main screen.
map='UI Root/MapUI(Clone)'
cat > grown.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"game_minutes": 900}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"tap": "$map/newRouteGroup/btn_newRoute"},
  {"wait": {"widget": "$map/selectedCityPanel/lockedCityInfo/btn_confirm", "max_frames": 60}},
  {"tap": "$map/selectedCityPanel/lockedCityInfo/btn_confirm"},
  {"wait": {"widget": "UI Root/NPCDialogUI(Clone)/tapArea", "max_frames": 40000}},
  {"wait": {"seconds": 3}},
  {"tap": "UI Root/NPCDialogUI(Clone)/tapArea"},
  {"wait": {"widget": "UI Root/newRouteDoneDlg(Clone)/blocker", "max_frames": 120}},
  {"wait": {"seconds": 3}},
  {"tap": "UI Root/newRouteDoneDlg(Clone)/blocker"},
  {"wait": {"widget": "UI Root/levelPreviewUI(Clone)/TopArea/btn_close", "max_frames": 120}},
  {"snapshot": "level_up"},
  {"wait": {"seconds": 4}},
  {"tap": "UI Root/levelPreviewUI(Clone)/TopArea/btn_close"},
  {"wait": {"closed": "LevelPreviewFrame", "max_frames": 120}},
  {"tap": "$map/TopArea/btn_close"},
  {"wait": {"state": 5, "max_frames": 600}},
  {"wait": {"open": "MainUIFrame", "max_frames": 600}},
  {"wait": {"frames": 60}},
  {"tap_scene": "objName_1000101"},
  {"wait": {"open": "ObjDetailFrame", "max_frames": 120}},
  {"snapshot": "detail"}
]
JSON
"$airline" run --data-dir "$work/data3" --script grown.json "${game[@]}" --list-widgets --report r3.json > run3.log 2>&1 \
    || fail "the grown company's scene tap failed" r3.json
has r3.json '"script_steps_done":27' || fail "not every step was done" r3.json
[ "$(snap r3.json level_up level)" = 2 ] || fail "the second route did not raise the level" r3.json
detail="$(snapshot r3.json detail)"
grep -q 'ObjDetailUI(Clone)' <<<"$detail" || fail "the desk's detail screen is not open after the tap" r3.json
grep -q 'mainUI(Clone)' <<<"$detail" && fail "the main screen stayed open under the detail" r3.json
echo ok
