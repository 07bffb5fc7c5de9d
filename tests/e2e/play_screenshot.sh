#!/usr/bin/env bash
# The window game without a display (SDL's dummy video driver): a script steps into
# the airport, and after 600 frames the window's picture is written as a PNG of the
# window's size; the report says the game reached the airport with the main screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
export SDL_VIDEODRIVER=dummy

cat > airport.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}}
]
JSON
"$airline" play --data-dir "$work/data" --guide off --seed 3 --script airport.json --window 360x640 \
    --frames 600 --screenshot shot.png --report r.json > play.log 2>&1 || fail "airline play failed" play.log
[ -s shot.png ] || fail "no screenshot was written" play.log
# The signature, then IHDR: width 360 and height 640 (the dummy screen is large enough).
[ "$(head -c 8 shot.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "shot.png is not a PNG"
[ "$(head -c 24 shot.png | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000016800000280" ] || fail "shot.png is not 360x640"
has r.json '"state":5' || fail "the game did not reach the airport" r.json
has r.json '"script_steps_done":2' || fail "the script was not played" r.json

# A window size that is not WxH is refused before anything starts.
rc=0
"$airline" play --data-dir "$work/data2" --window big > bad.log 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "--window big exited with $rc" bad.log
rc=0
"$airline" play --data-dir "$work/data2" --screenshot x.png > bad2.log 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "--screenshot without --frames exited with $rc" bad2.log
