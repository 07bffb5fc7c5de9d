"""Steps of the guided play scripts (tests/e2e/play_month.sh, run_guide_ops.sh): the errands a
player does by taps, each a list of `airline run --script` steps."""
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
