#!/usr/bin/env bash
# The day's time-limited pack on a company at level 4 (a data folder the game made, kept with
# the tests), the day after its new game: the player takes the offline income, opens the pack's
# dialog, which lists the pack's diamonds and cash as product rewards beside its person's card,
# and buys it: the store grants it once and the person joins the company.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
repo="$2"
enter_work
cp -r "$repo/tests/fixtures/level4/data" "$work/data"
dlg='UI Root/mainUI(Clone)/timeLimitDlgGroup'

cat > play.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"widget": "UI Root/offlineBenefitsDlg(Clone)/bg/btnConfirm", "max_frames": 300}},
  {"wait": {"frames": 30}},
  {"tap": "UI Root/offlineBenefitsDlg(Clone)/bg/btnConfirm"},
  {"wait": {"frames": 60}},
  {"snapshot": "before"},
  {"message": "OpenTimeLimitPackMsg"},
  {"wait": {"widget": "$dlg/btn_buy", "max_frames": 60}},
  {"wait": {"frames": 10}},
  {"tap": "$dlg/btn_buy"},
  {"wait": {"seconds": 3}},
  {"snapshot": "bought"},
  {"message": "OpenTimeLimitPackMsg"},
  {"wait": {"frames": 10}}
]
JSON
"$airline" run --data-dir "$work/data" --guide off --script play.json --start-time 2024-03-02T10:00:00Z --seed 4 \
    --report r.json --list-widgets > run.log 2>&1 || fail "the script failed" r.json
python3 - r.json <<'PY' || fail "the time-limited pack was not offered or sold as it should be" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "script_error" not in r, r.get("script_error")
s = r["snapshots"]
assert s["before"]["level"] == 4, s["before"]["level"]
bought = s["bought"]
assert bought["purchases"]["granted"] == 1, bought["purchases"]
assert bought["packs"]["products_bought"].get("timelimitpacka_001") == 1, bought["packs"]
assert bought["employees"] == s["before"]["employees"] + 1, (bought["employees"], s["before"]["employees"])
PY
# Reopened, the dialog lists the rewards once more: product reward entries with plain counts.
python3 - r.json <<'PY' || fail "the pack's rewards are not product reward entries" r.json
import json, sys
r = json.load(open(sys.argv[1]))
grid = "UI Root/mainUI(Clone)/timeLimitDlgGroup/rewardPanel/timeLimitDlg_commonRewardGrid/"
counts = [w["text"] for w in r["widgets"] if w["path"] == grid + "rewardItemInList(Clone)/lb_count"]
assert counts == ["50", "1000"], counts
PY
echo "time-limited pack e2e passed"
