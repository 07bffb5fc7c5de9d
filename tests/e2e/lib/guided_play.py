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
