#!/usr/bin/env bash
# The food screen played by a script: the main screen's food button opens it on
# the research tab once the first flights have earned the research's price; the
# first meal's detail starts its research; the report shows it running and paid;
# the kitchen tab opens.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
enter_work
food='UI Root/FoodUI(Clone)'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"seconds": 240}},
  {"snapshot": "before"},
  {"tap": "UI Root/mainUI(Clone)/mf_foodBtn"},
  {"wait": {"open": "FoodFrame", "max_frames": 60}},
  {"wait": {"widget": "$food/page0/scroll/grid/food_30101", "max_frames": 60}},
  {"tap": "$food/page0/scroll/grid/food_30101"},
  {"wait": {"widget": "$food/page0/detail/researchGroup/btn_research", "max_frames": 60}},
  {"tap": "$food/page0/detail/researchGroup/btn_research"},
  {"wait": {"frames": 2}},
  {"snapshot": "research_started"},
  {"tap": "$food/tabs/tab1"},
  {"wait": {"widget": "$food/page1/linePanel/lines/line0/btn_change", "max_frames": 60}},
  {"tap": "$food/TopArea/btn_close"},
  {"wait": {"closed": "FoodFrame", "max_frames": 60}}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json --start-time 2024-03-01T08:00:00Z --seed 5 --guide off \
    --report r.json > run.log 2>&1 || fail "the script failed" run.log
has r.json '"script_steps_done":16' || fail "not every step was done" r.json
[ "$(snap r.json before research)" = '{"food": 0, "seconds": 0, "researched": 0}' ] || fail "a research ran before the script" r.json
[ "$(snap r.json research_started research)" = '{"food": 30101, "seconds": 30, "researched": 0}' ] \
    || fail "the research did not start" r.json
paid=$(( $(snap r.json before cash) - $(snap r.json research_started cash) ))
[ "$paid" -ge 300 ] || fail "the research was not paid ($paid)" r.json
has r.json '"research":{"food":30101' || fail "the report does not show the research running" r.json
echo "food research e2e passed"
