#!/usr/bin/env bash
# The window game without a display (SDL's dummy video driver), played through its
# screens by scripts in a 720x1280 window, a small 360x640 one and a landscape
# 1280x720 one: each snapshot step writes the window's picture. Each picture must
# have the window's size, every sprite on it must have drawn its own picture (the
# report's fallback_sprites is empty), and on the main screen the airport must stay
# in view; on the world map's guide the finger points at the first city. The pictures
# stay in the folder named by SCREENS_DIR (default: a folder
# "screens" beside the scripts' temporary work folder, printed at the end), one
# folder for each window size.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"
airline="$1"
work="$(mktemp -d)"
out="${SCREENS_DIR:-$work/screens}"
mkdir -p "$out"
cleanup() { [ -n "${SCREENS_DIR:-}" ] && rm -rf "$work" || rm -rf "$work"/*data*; }
trap cleanup EXIT
cd "$work"
export SDL_VIDEODRIVER=dummy
main='UI Root/mainUI(Clone)'

# Plays a script in the window and checks the run ended well.
play() {  # name data-dir extra-options...
    local name="$1" data="$2"
    shift 2
    "$airline" play --data-dir "$data" --window "$size" --script "$name.json" --quit-after-script \
        --frames 30000 --screenshots "$shots" --report "$size.$name.report.json" "$@" > "$size.$name.log" 2>&1 \
        || fail "airline play ($name, $size) failed" "$size.$name.log"
    [ "$(json_value "$size.$name.report.json" "r.get('script_error')")" = "null" ] \
        || fail "the $name script could not be played at $size" "$size.$name.report.json"
}

# The signature, then IHDR's width and height, each four bytes.
check_picture() {  # report label
    local png="$shots/$2.png"
    local ihdr
    ihdr="89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "${size%x*}" "${size#*x}")"
    [ -s "$png" ] || fail "no picture $2 at $size"
    [ "$(head -c 24 "$png" | od -An -tx1 | tr -d ' \n')" = "$ihdr" ] || fail "$2.png is not a $size PNG"
    [ "$(json_value "$size.$1" "r['snapshots']['$2']['fallback_sprites']")" = "[]" ] \
        || fail "$2 at $size drew sprites without their pictures: $(json_value "$size.$1" "r['snapshots']['$2']['fallback_sprites']")"
}

# The world map's guide (chapter 52008) comes with level 3: five days of a guided game by taps, played
# headless, leave the company on its way there; each size then plays on from a copy of that folder.
# The window plays on the wall clock: the five days (about an hour of the game's clock) start an hour
# and five minutes ago, so the window takes up the game a few minutes after they end.
python3 - first_days.json "$e2e_lib" <<'PY'
import json, sys
sys.dont_write_bytecode = True  # nothing written beside the scripts
sys.path.insert(0, sys.argv[2])
from guided_play import *
plan = {3: open_route(1) + flights([2]) + close_route(), 4: build("item_10001_lv_2") + build("item_10003_lv_2"),
        5: crewed_route(3)}
late = {1: new_route(True) + help_money()}
steps = [{"guide": "follow"}, {"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
for day in range(1, 6):
    if day in plan:
        steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 100, "max_frames": long_wait}}] + plan[day]
    steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 1220, "max_frames": long_wait}}]
    steps += late.get(day, [])
json.dump(steps, open(sys.argv[1], "w"), indent=1)
PY
"$airline" run --data-dir "$work/days.data" --guide on --script first_days.json \
    --start-time "$(date -u -d '-65 minutes' +%Y-%m-%dT%H:%M:%SZ)" \
    --seed 11 --report first_days.report.json > first_days.log 2>&1 || fail "the first days failed" first_days.log
cat > city.json <<JSON
[
  {"guide": "follow"},
  {"wait": {"state": 5}},
  {"wait": {"guide_step": [52008, 3], "max_frames": 20000}},
  {"guide": "stop"},
  {"wait": {"frames": 60}},
  {"snapshot": "16_guide_city"}
]
JSON

for size in 720x1280 360x640 1280x720; do
    shots="$out/$size"
    mkdir -p "$shots"
    # 1. The login screen, before the guest login goes on.
    cat > login.json <<JSON
[
  {"wait": {"open": "LoginFrame", "max_frames": 1200}},
  {"wait": {"frames": 2}},
  {"snapshot": "01_login"}
]
JSON
    play login "$work/$size.data1" --guide off --seed 3

    # 2. The first guide: its opening talk with the speaker's portrait, then step 2 pointing at the routes
    # button. The talk is tapped once, then told on by the tap's message, which does nothing once it is over.
    bubble='UI Root/NBGuideUI(Clone)/dialogueGroup/bubbleDown'
    cat > guide.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "NBGuideFrame", "max_frames": 1200}},
  {"wait": {"frames": 90}},
  {"snapshot": "03_guide_talk"},
  {"tap": "$bubble"}, {"wait": {"seconds": 2}},
  {"message": "OnNBGDialogueClick"}, {"wait": {"seconds": 2}},
  {"message": "OnNBGDialogueClick"}, {"wait": {"seconds": 2}},
  {"message": "OnNBGDialogueClick"}, {"wait": {"seconds": 2}},
  {"message": "OnNBGDialogueClick"}, {"wait": {"seconds": 2}},
  {"wait": {"widget": "$main/mf_routeBtn/fx_ui_shine(Clone)", "max_frames": 600}},
  {"wait": {"frames": 30}},
  {"snapshot": "04_guide_step2"}
]
JSON
    play guide "$work/$size.data2" --guide on --seed 3

    # 3. The main screen and the screens it opens.
    rd='UI Root/routeDetailUI(Clone)'
    map='UI Root/MapUI(Clone)'
    cat > screens.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 120}},
  {"snapshot": "02_main"},
  {"tap": "$main/mf_routeBtn"},
  {"wait": {"widget": "UI Root/routeUI(Clone)/routeGrid/route1", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "05_route_list"},
  {"tap": "UI Root/routeUI(Clone)/routeGrid/route1"},
  {"wait": {"open": "RouteDetailFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "05_route_detail"},
  {"tap": "$rd/rd_closeBtn"},
  {"wait": {"widget": "UI Root/routeUI(Clone)/rl_closeBtn", "max_frames": 240}},
  {"wait": {"frames": 20}},
  {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"},
  {"wait": {"open": "MainUIFrame", "max_frames": 240}},
  {"wait": {"frames": 30}},
  {"tap": "$main/mf_worldBtn"},
  {"wait": {"state": 7, "max_frames": 600}},
  {"wait": {"open": "MapFrame"}},
  {"wait": {"frames": 60}},
  {"snapshot": "07_world_map"},
  {"tap": "$map/newRouteGroup/btn_newRoute"},
  {"wait": {"widget": "$map/selectedCityPanel/lockedCityInfo/btn_confirm", "max_frames": 120}},
  {"tap": "$map/selectedCityPanel/lockedCityInfo/btn_confirm"},
  {"wait": {"widget": "UI Root/mana2CoinDlg(Clone)/bg/btnCancel", "max_frames": 240}},
  {"wait": {"frames": 30}},
  {"snapshot": "06_dialog"},
  {"tap": "UI Root/mana2CoinDlg(Clone)/bg/btnCancel"},
  {"wait": {"frames": 30}},
  {"tap": "$map/selectedCityPanel/lockedCityInfo/btn_closeCity"},
  {"wait": {"frames": 30}},
  {"message": "ClickMarkMsg", "param": 1},
  {"wait": {"open": "CityDetailFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "08_city_detail"}
]
JSON
    play screens "$work/$size.data3" --guide off --seed 3

    cat > frames.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"tap": "$main/iapShopBtnGo"},
  {"wait": {"open": "IAPShopFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "15_store"},
  {"tap": "UI Root/IAPShopUI(Clone)/btn_close"},
  {"wait": {"frames": 30}},
  {"tap": "$main/leftBtnGroup/mf_shopBtn"},
  {"wait": {"open": "ShopFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "09_shop"},
  {"tap": "UI Root/shopUI(Clone)/btn_close"},
  {"wait": {"frames": 30}},
  {"tap": "$main/mf_foodBtn"},
  {"wait": {"open": "FoodFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "10_food"},
  {"tap": "UI Root/FoodUI(Clone)/TopArea/btn_close"},
  {"wait": {"frames": 30}},
  {"tap": "$main/mf_staffBtn"},
  {"wait": {"open": "StaffFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "11_staff"},
  {"tap": "UI Root/staffUI(Clone)/TopArea/btn_close"},
  {"wait": {"frames": 30}},
  {"tap": "$main/mf_reviewBtn"},
  {"wait": {"open": "ReviewFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "12_reviews"}
]
JSON
    play frames "$work/$size.data4" --guide off --seed 3

    # 4. The settings in Chinese.
    cat > settings.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"open": "MainUIFrame"}},
  {"wait": {"frames": 30}},
  {"message": "BtnSettingMsg"},
  {"wait": {"open": "SettingFrame", "max_frames": 240}},
  {"wait": {"frames": 40}},
  {"snapshot": "13_settings_zh"}
]
JSON
    AIRLINE_LANGUAGE=zh-CN play settings "$work/$size.data5" --guide off --seed 3

    # 5. The welcome-back offer after three hours away.
    echo '[{"wait": {"state": 5}}, {"wait": {"frames": 30}}]' > first.json
    # The window plays on the wall clock: the first game ends three hours before now.
    "$airline" run --data-dir "$work/$size.data6" --guide off --script first.json --seed 5 \
        --start-time "$(date -u -d '-3 hours' +%Y-%m-%dT%H:%M:%SZ)" \
        > "$size.first.log" 2>&1 || fail "the first run failed" "$size.first.log"
    cat > back.json <<JSON
[
  {"wait": {"state": 5}},
  {"wait": {"widget": "UI Root/offlineBenefitsDlg(Clone)/bg/btnMinimal", "max_frames": 1200}},
  {"wait": {"frames": 40}},
  {"snapshot": "14_welcome_back"}
]
JSON
    play back "$work/$size.data6" --guide off --seed 5

    # 7. The world map's guide at its third step: the finger on the first city. The same script played
    # headless lists the finger's and the cities' rectangles; the finger's tip (its picture's upper left
    # corner) lies on the first city and on no other.
    cp -r "$work/days.data" "$work/$size.data7"
    play city "$work/$size.data7" --seed 11
    cp -r "$work/days.data" "$work/$size.data8"
    "$airline" run --data-dir "$work/$size.data8" --window "$size" --script city.json \
        --start-time "$(date -u +%Y-%m-%dT%H:%M:%SZ)" \
        --seed 11 --list-widgets --report "$size.city.widgets.json" > "$size.city.widgets.log" 2>&1 \
        || fail "the city guide's run failed at $size" "$size.city.widgets.log"
    python3 - "$size.city.widgets.json" <<'PY' || fail "the guide's finger misses the first city at $size" "$size.city.widgets.json"
import json, sys
r = json.load(open(sys.argv[1]))
fingers = [w["rect"] for w in r["widgets"] if w["path"].endswith("NBGuideUI(Clone)/ClickHint")]
cities = {o["name"]: o["rect"] for o in r["scene_objects"] if o["name"] == "firstCity" or o["name"].startswith("city_")}
if r["guide_now"]["guide"] != 52008 or r["guide_now"]["step"] != 3 or len(fingers) != 1 or "firstCity" not in cities:
    print(f"guide {r['guide_now']}, fingers {fingers}, cities {sorted(cities)}")
    sys.exit(1)
x, y, w, h = fingers[0]
tip = (x, y + h)  # rectangles from the bottom left: the upper left corner
on = [n for n, (cx, cy, cw, ch) in cities.items() if cx <= tip[0] <= cx + cw and cy <= tip[1] <= cy + ch]
print(f"finger tip {tip} on {on}; the first city at {cities['firstCity']}")
sys.exit(0 if on == ["firstCity"] else 1)
PY

    for label in 01_login; do check_picture login.report.json $label; done
    for label in 03_guide_talk 04_guide_step2; do check_picture guide.report.json $label; done
    for label in 02_main 05_route_list 05_route_detail 06_dialog 07_world_map 08_city_detail; do check_picture screens.report.json $label; done
    for label in 09_shop 10_food 11_staff 12_reviews 15_store; do check_picture frames.report.json $label; done
    check_picture settings.report.json 13_settings_zh
    check_picture back.report.json 14_welcome_back
    check_picture city.report.json 16_guide_city

    # The main screen leaves the airport in view: its opaque widgets cover under 35% of the window.
    cover="$(json_value "$size.screens.report.json" "r['snapshots']['02_main']['ui_cover']")"
    python3 -c "import sys; sys.exit(0 if float('$cover') < 0.35 else 1)" || fail "the main screen covers $cover of the $size window"
    # Each run reports its frames' times.
    [ "$(json_value "$size.screens.report.json" "r['frame_ms']['median'] > 0 and r['frame_ms']['p99'] >= r['frame_ms']['median']")" = true ] \
        || fail "no frame times at $size" "$size.screens.report.json"
done

echo "the pictures are in $out"
echo "ok"
