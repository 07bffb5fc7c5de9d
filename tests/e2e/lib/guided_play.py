"""Steps of the guided play scripts (tests/e2e/play_month.sh, play_season.sh, run_guide_ops.sh): the
errands a player does by taps, each a list of `airline run --script` steps."""
main = 'UI Root/mainUI(Clone)'
world = 'UI Root/MapUI(Clone)'
rd = 'UI Root/routeDetailUI(Clone)'
npc = 'UI Root/NPCDialogUI(Clone)/tapArea'
od = 'UI Root/ObjDetailUI(Clone)'
long_wait = 400000

def idle():
    # Whatever the guide or a dialog is showing is done before the next errand starts.
    # A chapter may lead on to the next one, so the guide is asked twice.
    calm = [{"wait": {"guide_idle": True, "max_frames": 20000}}, {"wait": {"frames": 30}},
            {"wait": {"closed": "ScenarioFrame", "max_frames": 3000}},
            {"wait": {"closed": "NBGuideFrame", "max_frames": 3000}}, {"wait": {"frames": 10}}]
    return calm + calm

def talk(taps=2):
    out = [{"wait": {"widget": npc, "max_frames": 120}}]
    for _ in range(taps):
        out += [{"wait": {"frames": 20}}, {"tap": npc}]
    return out + [{"wait": {"closed": "NPCDialogFrame", "max_frames": 120}}]

def level_up():
    return [{"wait": {"widget": "UI Root/levelPreviewUI(Clone)/TopArea/btn_close", "max_frames": 120}},
            {"wait": {"seconds": 4}}, {"tap": "UI Root/levelPreviewUI(Clone)/TopArea/btn_close"},
            {"wait": {"closed": "LevelPreviewFrame", "max_frames": 120}}]

def new_route(up):
    return idle() + [
        {"tap": f"{main}/mf_worldBtn"}, {"wait": {"state": 7, "max_frames": 600}}, {"wait": {"open": "MapFrame"}},
        {"tap": f"{world}/newRouteGroup/btn_newRoute"},
        {"wait": {"widget": f"{world}/selectedCityPanel/lockedCityInfo/btn_confirm", "max_frames": 60}},
        {"tap": f"{world}/selectedCityPanel/lockedCityInfo/btn_confirm"},
        {"wait": {"widget": npc, "max_frames": long_wait}}, {"wait": {"seconds": 3}}, {"tap": npc},
        {"wait": {"widget": "UI Root/newRouteDoneDlg(Clone)/blocker", "max_frames": 120}}, {"wait": {"seconds": 3}},
        {"tap": "UI Root/newRouteDoneDlg(Clone)/blocker"},
    ] + (level_up() if up else [{"wait": {"seconds": 2}}]) + [
        {"tap": f"{world}/TopArea/btn_close"}, {"wait": {"state": 5, "max_frames": 600}},
        {"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def open_route(n):
    return idle() + [{"tap": f"{main}/mf_routeBtn"},
                     {"wait": {"widget": f"UI Root/routeUI(Clone)/routeGrid/route{n}", "max_frames": 120}},
                     {"tap": f"UI Root/routeUI(Clone)/routeGrid/route{n}"},
                     {"wait": {"widget": f"{rd}/rd_adjustFlightsBtn", "max_frames": 120}}]

def close_route():
    return [{"tap": f"{rd}/rd_closeBtn"}, {"wait": {"closed": "RouteDetailFrame", "max_frames": 120}},
            {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"}, {"wait": {"open": "MainUIFrame", "max_frames": 120}}]

def hire(slot, shift=None, options=False):
    # From the fourth route on, the recruit button offers its ways first: money is taken.
    out = [{"tap": f"{rd}/rd_item{slot}"}]
    if shift is not None:
        out += [{"tap": f"{rd}/detailGroup1/crewTabs/rd_tab{shift}"}]
    out += [{"tap": f"{rd}/rd_recruitBtn"}]
    if options:
        out += [{"wait": {"widget": f"{rd}/recruitOptionsGroup/rd_recruitM0", "max_frames": 60}},
                {"tap": f"{rd}/recruitOptionsGroup/rd_recruitM0"}]
    return out + [{"wait": {"widget": f"{rd}/rd_hireBtn", "max_frames": 400}}, {"tap": f"{rd}/rd_hireBtn"}] + talk()

def flights(which):
    out = [{"tap": f"{rd}/rd_adjustFlightsBtn"}, {"wait": {"widget": f"{rd}/rd_flight0", "max_frames": 60}}]
    out += [{"tap": f"{rd}/rd_flight{i}"} for i in which]
    return out + [{"tap": f"{rd}/rd_confirmAdjustBtn"}, {"wait": {"frames": 10}}]

# A new route with its crew hired and two flights on.
def crewed_route(n, options=False):
    return new_route(False) + open_route(n) + hire(12003, options=options) + hire(12004, options=options) + \
        flights([0, 1]) + close_route()

def build(item, up=False):
    return idle() + [{"tap": f"{main}/btnGroup/mf_airportBtn"},
                     {"wait": {"widget": f"UI Root/airPortUI(Clone)/itemGrid/{item}", "max_frames": 120}},
                     {"tap": f"UI Root/airPortUI(Clone)/itemGrid/{item}"},
                     {"wait": {"closed": "AirPortFrame", "max_frames": 600}}] + \
        (level_up() if up else []) + [{"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def help_money():
    # At level 2 the tour of the main screen is followed by the help money, which a dialog
    # announces; a look at the route list brings the main screen's guide check round again.
    ok = 'UI Root/commonDlg(Clone)/bg/btnConfirm'
    return [{"wait": {"guide_idle": True, "max_frames": 20000}}, {"wait": {"widget": ok, "max_frames": 3000}},
            {"wait": {"frames": 30}}, {"tap": ok}, {"wait": {"frames": 30}}] + idle() + [
        {"tap": f"{main}/mf_routeBtn"}, {"wait": {"widget": "UI Root/routeUI(Clone)/rl_closeBtn", "max_frames": 120}},
        {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"}, {"wait": {"open": "MainUIFrame", "max_frames": 120}}]


def power_saving():
    s = 'UI Root/settingUI(Clone)/content'
    return idle() + [{"tap": f"{main}/leftTopBtnGroup/mf_settingBtn"},
                     {"wait": {"widget": f"{s}/btn_flightStatus", "max_frames": 120}},
                     {"tap": f"{s}/btn_flightStatus"}, {"wait": {"frames": 5}}, {"tap": f"{s}/btn_close"},
                     {"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def upgrade_item(n, slot, times=1):
    # A route item (12002 seats, 12006 meals) raised `times` levels from the route detail.
    out = open_route(n) + [{"tap": f"{rd}/rd_item{slot}"}, {"wait": {"frames": 10}}]
    for _ in range(times):
        out += [{"tap": f"{rd}/detailGroup0/chiildUpgradeBtn"}, {"wait": {"frames": 30}}]
    return out + close_route()

def seats(n):
    return upgrade_item(n, 12002, 2)

def mail():
    m = 'UI Root/mailUI(Clone)'
    return idle() + [{"tap": f"{main}/leftTopBtnGroup/mf_mailBtn"},
                     {"wait": {"widget": f"{m}/content/mailGrid/MailItem(Clone)", "max_frames": 600}},
                     {"tap": f"{m}/content/mailGrid/MailItem(Clone)"},
                     {"wait": {"widget": f"{m}/mailDetailGroup/mailDetail_getAttachment", "max_frames": 120}},
                     {"tap": f"{m}/mailDetailGroup/mailDetail_getAttachment"}, {"wait": {"frames": 60}},
                     {"tap": f"{m}/content/btn_close"}, {"wait": {"closed": "MailFrame"}},
                     {"wait": {"open": "MainUIFrame", "max_frames": 300}}]

def cheer(slot, button="btn_bonus", shift=None):
    # Two diamonds bring a tired crew member's stamina back (the staff detail's bonus); a wage
    # raise ("btn_salary") does too, for 100 a day more.
    sd = 'UI Root/staffDetailUI(Clone)'
    ok = 'UI Root/commonDlg(Clone)/bg/btnConfirm'
    tab = [] if shift is None else [{"tap": f"{rd}/detailGroup1/crewTabs/rd_tab{shift}"}, {"wait": {"frames": 10}}]
    return [{"tap": f"{rd}/rd_item{slot}"}, {"wait": {"frames": 10}}] + tab + [
            {"tap": f"{rd}/detailGroup1/rd_staffDetailBtn"},
            {"wait": {"widget": f"{sd}/commonBtnGroup/{button}", "max_frames": 120}},
            {"tap": f"{sd}/commonBtnGroup/{button}"}, {"wait": {"widget": ok, "max_frames": 60}},
            {"wait": {"frames": 30}}, {"tap": ok}, {"wait": {"frames": 40}},
            {"wait": {"widget": npc, "max_frames": 60}}, {"wait": {"frames": 30}}, {"tap": npc},
            {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}},
            {"tap": f"{sd}/TopArea/btn_close"}, {"wait": {"closed": "StaffDetailFrame", "max_frames": 120}},
            {"wait": {"frames": 10}}]

def staff_list():
    # The staff list: from level 3 on, its first opening runs the training guide, which the
    # follower taps through; the player then closes whatever it left open.
    sd = 'UI Root/staffDetailUI(Clone)/TopArea/btn_close'
    sl = 'UI Root/staffUI(Clone)/TopArea/btn_close'
    ok = 'UI Root/commonDlg(Clone)/bg/btnConfirm'
    return idle() + [{"tap": f"{main}/mf_staffBtn"}, {"wait": {"widget": sl, "max_frames": 600}}] + idle() + [
        # The guide's last tap asks to train with the gift's books: the player confirms, hears the
        # crew member out and closes the detail.
        {"wait": {"widget": ok, "max_frames": 600}}, {"wait": {"frames": 30}}, {"tap": ok}] + talk() + [
        {"wait": {"widget": sd, "max_frames": 600}}, {"wait": {"frames": 60}}, {"tap": sd},
        {"wait": {"closed": "StaffDetailFrame", "max_frames": 120}}, {"tap": sl},
        {"wait": {"closed": "StaffFrame", "max_frames": 120}}, {"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def sign_in_card():
    # The daily sign-in screen, once open (it opens itself on the main screen when a reward waits,
    # from level 3 on): the day's card is taken without the advert's double.
    s = 'UI Root/SignInUI(Clone)/content'
    note = 'UI Root/UnlockNotification(Clone)/content/bg'
    return [{"wait": {"widget": f"{s}/item_0", "max_frames": 600}}, {"wait": {"frames": 30}},
            {"tap": f"{s}/item_0"},
            {"wait": {"widget": "UI Root/doubleGetDlg(Clone)/bg/btnCancel", "max_frames": 120}},
            {"wait": {"frames": 30}}, {"tap": "UI Root/doubleGetDlg(Clone)/bg/btnCancel"},
            {"wait": {"widget": note, "max_frames": 300}}, {"wait": {"seconds": 3}}, {"tap": note},
            {"wait": {"closed": "SignInFrame", "max_frames": 300}},
            {"wait": {"open": "MainUIFrame", "max_frames": 300}}]

def ask_route():
    # A far route's talks take days: the player asks for it on the world map and goes back to the
    # airport; `route_done` later hears the news.
    return idle() + [
        {"tap": f"{main}/mf_worldBtn"}, {"wait": {"state": 7, "max_frames": 600}}, {"wait": {"open": "MapFrame"}},
        {"tap": f"{world}/newRouteGroup/btn_newRoute"},
        {"wait": {"widget": f"{world}/selectedCityPanel/lockedCityInfo/btn_confirm", "max_frames": 60}},
        {"tap": f"{world}/selectedCityPanel/lockedCityInfo/btn_confirm"}, {"wait": {"seconds": 2}},
        {"tap": f"{world}/TopArea/btn_close"}, {"wait": {"state": 5, "max_frames": 600}},
        {"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def route_done(up=False):
    return [{"wait": {"widget": npc, "max_frames": long_wait}}, {"wait": {"seconds": 3}}, {"tap": npc},
            {"wait": {"widget": "UI Root/newRouteDoneDlg(Clone)/blocker", "max_frames": 120}},
            {"wait": {"seconds": 3}}, {"tap": "UI Root/newRouteDoneDlg(Clone)/blocker"}] + \
        (level_up() if up else [{"wait": {"seconds": 2}}]) + [{"wait": {"open": "MainUIFrame", "max_frames": 600}}]

def crew_and_flights(n, options=True):
    return open_route(n) + hire(12003, options=options) + hire(12004, options=options) + flights([0, 1]) + \
        close_route()

def both_shifts(n, options=True):
    return open_route(n) + hire(12003, 1, options) + hire(12004, 1, options) + close_route()

def cheer_route(n):
    return open_route(n) + cheer(12003) + cheer(12004) + close_route()

def open_route_list():
    return idle() + [{"tap": f"{main}/mf_routeBtn"},
                     {"wait": {"widget": "UI Root/routeUI(Clone)/rl_closeBtn", "max_frames": 120}},
                     {"tap": "UI Root/routeUI(Clone)/rl_closeBtn"}, {"wait": {"open": "MainUIFrame", "max_frames": 120}}]

def cheer_advert():
    # The main screen's cheer-up advert, offered while a crew member's mood is low (the main
    # screen looks when it comes back, here from the route list): every crew member's mood
    # comes back in full.
    ok = 'UI Root/adv2RecoverFatigueDlg(Clone)/bg/btnConfirm'
    btn = 'UI Root/mainUI(Clone)/rightBtnGroup/btn_promotionByAdv'
    return open_route_list() + [{"wait": {"widget": btn, "max_frames": 600}}, {"tap": btn},
                     {"wait": {"widget": ok, "max_frames": 120}}, {"wait": {"frames": 30}}, {"tap": ok},
                     {"wait": {"widget": npc, "max_frames": 1200}}, {"wait": {"frames": 30}}, {"tap": npc},
                     {"wait": {"closed": "NPCDialogFrame", "max_frames": 120}}]

def raise_route(n, shift=0):
    return open_route(n) + cheer(12003, "btn_salary", shift) + cheer(12004, "btn_salary", shift) + close_route()

def season_plan():
    """The season's errands (tests/e2e/play_season.sh), also the level-6 fixture's first 72 days:
    (plan, late), each a map from a game day to its steps; `plan`'s are done from 05:10 that
    day, `late`'s after 23:50 (minute 0 is day 1 03:30)."""
    plan = {
        3: open_route(1) + flights([2]) + close_route(),
        4: build("item_10001_lv_2") + build("item_10003_lv_2"),
        5: crewed_route(3),
        6: build("item_16001_lv_1", up=True) + power_saving() + open_route(2) + flights([2]) + close_route(),
        8: staff_list(),
        9: new_route(False) + sign_in_card() + open_route(4) + hire(12003, options=True) +
           hire(12004, options=True) + flights([0, 1]) + close_route(),
        10: seats(1) + seats(2),
        11: seats(3) + seats(4) + build("item_10007_lv_1", up=True),
        12: both_shifts(1),
        14: mail() + cheer_route(2),
        15: build("item_10001_lv_3") + build("item_10003_lv_3"),
        16: ask_route(),
        18: upgrade_item(1, 12006) + upgrade_item(2, 12006) + build("item_10009_lv_1"),
        20: route_done() + crew_and_flights(5) + seats(5),
        21: both_shifts(2),
        22: upgrade_item(3, 12006) + upgrade_item(4, 12006),
        24: cheer_route(3) + both_shifts(3),
        26: open_route(1) + flights([3, 4]) + close_route() + open_route(2) + flights([3]) + close_route(),
        28: upgrade_item(5, 12006) + open_route(5) + flights([2]) + close_route(),
        30: upgrade_item(1, 12002) + upgrade_item(2, 12002),
        32: upgrade_item(3, 12002) + upgrade_item(4, 12002),
        34: open_route(3) + flights([2, 3]) + close_route(),
        36: open_route(4) + flights([2, 3]) + close_route() + build("item_16001_lv_2", up=True),
        38: ask_route(),
        43: route_done() + crew_and_flights(6) + seats(6),
        44: upgrade_item(6, 12006) + open_route(6) + flights([2]) + close_route(),
        45: cheer_route(4) + cheer_route(5),
        50: upgrade_item(1, 12006) + upgrade_item(2, 12006),
        55: upgrade_item(5, 12002) + upgrade_item(6, 12002),
        65: upgrade_item(3, 12006) + upgrade_item(4, 12006),
        70: upgrade_item(5, 12006) + upgrade_item(6, 12006),
        72: build("item_10006_lv_2", up=True),
        75: build("item_10009_lv_2"),
        # At level 6 the cash goes on the airport: the third advert board, the restrooms, the shops.
        78: build("item_16001_lv_3") + build("item_10009_lv_3"),
        82: build("item_10010_lv_1") + build("item_10012_lv_1") + build("item_10012_lv_2"),
        86: build("item_10011_lv_1") + build("item_10011_lv_2") + build("item_10013_lv_1"),
    }
    # Wage raises for the crews that tire most, as cash allows: each fills the crew member's mood.
    # (route, shift); nobody is raised past the top wage.
    raises = {27: [(4, 0)], 33: [(1, 0), (2, 0)], 40: [(5, 0), (3, 0)], 47: [(4, 0), (2, 1)], 55: [(1, 1)],
              60: [(5, 0), (6, 0)], 67: [(4, 0), (2, 1)], 76: [(1, 1)], 80: [(5, 0), (6, 0)]}
    for day, crews in raises.items():
        plan[day] = plan.get(day, []) + sum((raise_route(n, shift) for n, shift in crews), [])
    # Two of the session's three cheer-up adverts, on days a crew member is worn out.
    for day in (65, 87):
        plan[day] = plan.get(day, []) + cheer_advert()
    late = {1: new_route(True) + help_money()}
    return plan, late

def day_steps(plan, late, days, snapshots=False):
    """The steps that play `days` game days of a plan from a new game with the guide followed: each
    day's errands from 05:10, then a wait for 23:50 (before the day's flights are reset at 01:00),
    a snapshot "dayN" when asked, and the day's late errands."""
    steps = [{"guide": "follow"}, {"wait": {"state": 5}}, {"wait": {"open": "MainUIFrame"}}]
    for day in range(1, days + 1):
        if day in plan:
            steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 100, "max_frames": long_wait}}] + plan[day]
        steps += [{"wait": {"at_game_minute": (day - 1) * 1440 + 1220, "max_frames": long_wait}}]
        if snapshots:
            steps += [{"snapshot": f"day{day}"}]
        steps += late.get(day, [])
    return steps
