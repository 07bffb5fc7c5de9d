#!/usr/bin/env bash
# The city board's promotion button, played from the world map: the city detail
# screen sends its message and the route-promotion advert offer opens over the board.
set -euo pipefail
airline="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
flat() { tr -d ' \n\t' < "$1"; }
fail() { echo "$1"; cat "${2:-/dev/null}"; exit 1; }

cat > play.json <<'JSON'
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"tap": "UI Root/mainUI(Clone)/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 120}},
  {"wait": {"open": "MapFrame"}},
  {"message": "ClickMarkMsg", "param": 1},
  {"wait": {"open": "CityDetailFrame", "max_frames": 60}},
  {"message": "ClickPromotionByAdvBtnMsg"},
  {"wait": {"frames": 5}}
]
JSON
"$airline" run --data-dir "$work/data" --script play.json --start-time 2024-03-01T08:00:00Z --seed 5 --guide off \
    --report r.json > run.log 2>&1 || fail "the script failed" r.json
has() { grep -q -- "$1" <<<"$(flat r.json)"; }
has '"script_steps_done":9' || fail "not every step was done" r.json
has '"state":7' || fail "the run did not stay on the world map" r.json
python3 - r.json <<'PY' || fail "the promotion offer did not open over the city board" r.json
import json, sys
r = json.load(open(sys.argv[1]))
assert "adv2PromotionDlg" in r["dialogs_open"], r["dialogs_open"]
assert "adv2RecoverFatigueDlg" not in r["dialogs_open"], r["dialogs_open"]
PY
echo "city promotion e2e passed"
