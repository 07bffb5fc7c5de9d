#!/usr/bin/env bash
# Scripted scene taps: a tap on the check-in desk goes through the scene camera and the
# input pipeline (a first-level company without a guide is refused facility taps, so the
# main screen stays); a scene object that does not exist ends the run with exit code 3.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }
has() { grep -q -- "$2" <<<"$(flat "$1")"; }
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
after="$(flat r.json | sed 's/.*"after_tap"://')"
grep -q 'mainUI(Clone)' <<<"$after" || fail "the main screen is not open after the refused tap" r.json

echo '[{"wait": {"state": 5}}, {"tap_scene": "noSuchObject"}]' > missing.json
rc=0
"$airline" run --data-dir "$work/data2" --script missing.json "${game[@]}" --report r2.json > run2.log 2>&1 || rc=$?
[ "$rc" = 3 ] || fail "a tap on a missing scene object exited with $rc" run2.log
has r2.json '"reason":"tap_scenenoSuchObject:nosuchsceneobject"' || fail "the reason is not reported" r2.json
