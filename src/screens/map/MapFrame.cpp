/*
 * Turns the map screen's messages into actions on the player's routes. Handle sorts the messages:
 * a marker tap goes to ClickMark, which opens the city screen, while the new-route button goes
 * through TryNewRoute to the view's offer panel and from there to ConfirmNewRoute, which checks
 * the conditions and starts the negotiation. The drawing is left to the view, reached by operation
 * name. While the screen is active it also listens to the company's cash, so the prices shown keep
 * up with it.
 */
#include "screens/map/MapFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "design/CityConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
const char* const kMsgs[] = {"CloseMapMsg",         "ClickMarkMsg",           "TryNewRouteMsg",
                             "ConfirmNewRouteMsg",  "CloseCityDetailMsg",     "ClickRouteDetailMsg",
                             "SelectCityObjectMsg", "UpgradeCityChildObjMsg", "SpeedUpNerwRouteMsg"};
// Serves both as the argument for the unlock level and as the tail of a text key, "unlockFunc16".
constexpr int32_t kCityDetailFunction = 16;
constexpr int32_t kSecondRoute = 20002;

std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
// Null while there is no game, so callers test the result before they use it.
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
void PlaySound(const std::string& name) { SoundControl::PlayEffect(name); }
}  // namespace

MapFrame::MapFrame(int id) : GUIFrame(id) {
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    Instance = this;
}

void MapFrame::OnChange(const ChangeNotice& n) {
    // The notice is static and may arrive while the map is not shown; the panel is then left
    // alone, and the view is not called.
    if (n.what == Change::RouteOpened && ScreenShown(GUIFrameID::MapFrame) && Instance) Instance->RefreshNewRoute();
}

MapFrame::~MapFrame() {
    if (Instance == this) Instance = nullptr;
}

void MapFrame::Active() {
    GUIFrame::Active();
    auto user = CurrentUserDataSys();
    if (!user) return;
    auto& company = user->Company();
    // A negative token means not subscribed. The test keeps a second Active without a DeActive
    // between them from adding a second listener, whose predecessor could no longer be removed.
    if (cashToken < 0)
        cashToken = company.OnCashChange.Add([this] {
            if (active) CallWapperFunction("OnCashChange");
        });
    // A negotiation may already be running when the map opens, so its target city is worked out
    // again from the company's route id.
    if (company.newRouteId > 0)
        if (auto cfg = GameDesignHolder::Current().GetRouteConfig(company.newRouteId)) newRouteCity = cfg->endCity;
}

void MapFrame::DeActive() {
    GUIFrame::DeActive();
    if (auto user = CurrentUserDataSys(); user && cashToken >= 0) user->Company().OnCashChange.Remove(cashToken);
    // Back to the unsubscribed state, so that the next Active adds the listener again.
    cashToken = -1;
}

void MapFrame::RefreshNewRoute() {
    newRouteCity = 0;
    CallWapperFunction("RefreshNewRoute");
}

void MapFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void MapFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void MapFrame::Handle(const std::string& n, GUIMsg& msg) {
    // Null for a message of another type; the branches that need its number then do nothing.
    auto* q = dynamic_cast<QuickParamMsg*>(&msg);
    if (n == "CloseMapMsg") {
        auto user = CurrentUserDataSys();
        // The map cannot be left by this message until the player has the second route.
        if (user && user->GetRoute(kSecondRoute)) GameStates::Get().SwitchTo(GameStateID::ST_BUILDING, nullptr);
    } else if (n == "ClickMarkMsg") {
        if (q) ClickMark(q->_int);
    } else if (n == "TryNewRouteMsg") {
        TryNewRoute();
    } else if (n == "ConfirmNewRouteMsg") {
        ConfirmNewRoute();
    } else if (n == "CloseCityDetailMsg") {
        cityDetailId = 0;
        selectedCityRoute = nullptr;
        CallWapperFunction("CloseCityDetail");
    } else if (n == "ClickRouteDetailMsg") {
        if (selectedCityRoute && RouteDetailFrame::Instance && Frames()) {
            // The route is handed over before the frame is activated, so it is in place when the
            // detail screen opens.
            RouteDetailFrame::Instance->myRoute = selectedCityRoute;
            Frames()->Active(GUIFrameID::RouteDetailFrame);
        }
    } else if (n == "SelectCityObjectMsg") {
        if (q) {
            selectedCityChildItem = q->_int;
            CallWapperFunction("SelectChild", engine::Variant(q->_int));
        }
    } else if (n == "SpeedUpNerwRouteMsg") {
        SpeedUpNewRoute();
    }
    // "UpgradeCityChildObjMsg" belongs to the city detail screen.
}

void MapFrame::ClickMark(int32_t city) {
    // Told of every tap, even one that ends below in a toast because the city has no route or the
    // feature is locked.
    GameStates::Get().MapCitySelected(city);
    auto user = CurrentUserDataSys();
    if (!user) return;
    auto route = user->GetRouteByCity(city);
    const auto& design = GameDesignHolder::Current();
    if (!route) {
        auto cfg = design.GetCityById(city);
        // The toast names the city; when the city has no config, the name is simply empty.
        UIUtil::ShowToast(ModelContext::Format(Text("routeNotReady"), {cfg ? cfg->Name() : std::string()}));
        PlaySound("snd_error");
        return;
    }
    if (!user->viewUser->bCityDetail) {
        UIUtil::ShowToast(Text("unlockFunc") + std::to_string(kCityDetailFunction) + " " +
                          ModelContext::Format(Text("needLevel"),
                                               {std::to_string(design.GetFunctionUnlockLevel(kCityDetailFunction)),
                                                std::to_string(user->Company().Level())}));
        return;
    }
    if (!CityDetailFrame::Instance || !Frames()) return;
    // Both fields are filled before the city screen is activated. The map closes only after that,
    // so the early returns above leave it open.
    CityDetailFrame::Instance->selectedCityRoute = route;
    CityDetailFrame::Instance->cityDetailId = city;
    Frames()->Active(GUIFrameID::CityDetailFrame);
    Frames()->DeActive(id);
    if (LevelInfo::instance) LevelInfo::instance->SetCityMode(true);
    PlaySound("snd_click");
}

void MapFrame::TryNewRoute() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    if (!user->GetNextRouteConfig()) {
        UIUtil::ShowToast(Text("moreRouteInDesign"));
        return;
    }
    // The button has a second use: while a negotiation is running, it leads to the speed-up dialog
    // instead of a new offer.
    if (user->Company().newRouteId != 0) {
        SpeedUpNewRoute();
        return;
    }
    CallWapperFunction("ShowNextCityDetail");
}

void MapFrame::ConfirmNewRoute() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // Looked up afresh, because the confirmation is a message of its own and does not carry the
    // route shown in the panel.
    auto next = user->GetNextRouteConfig();
    if (!next) {
        UIUtil::ShowToast(Text("moreRouteInDesign"));
        return;
    }
    const int32_t level = user->Company().Level();
    // This and the checks below each end with a return before anything is changed, so a refused
    // confirmation leaves the company as it was and the panel open.
    if (level < next->requiredMainLv) {
        UIUtil::ShowToast(
            ModelContext::Format(Text("needLevel"), {std::to_string(next->requiredMainLv), std::to_string(level)}));
        return;
    }
    if (next->id == 20017 && !user->GetContainerObject(19001, 1)) {
        UIUtil::ShowToast(Text("hintBuildSectionBFirst"));
        return;
    }
    // A route is served by the check-in desk and the boarding gate of its gate number: opened
    // before they are built, its passengers would find neither and its flights never leave.
    if (!user->GetContainerObject(10001, next->gateNumber) || !user->GetContainerObject(10003, next->gateNumber)) {
        UIUtil::ShowToast(ModelContext::Format(Text("hintBuildGateFirst"), {std::to_string(next->gateNumber)}));
        return;
    }
    // Comes last of the conditions, so a player who lacks the level or the buildings hears about
    // that first.
    if (!user->CheckEnoughMoney(next->moneyCost)) return;
    user->AddNewRoute(next->id);
    newRouteCity = next->endCity;
    Game* game = App::Game();
    // Saved after AddNewRoute, so the file includes the new negotiation. Without a game object,
    // slot 0 is used.
    SaveLoadMgr::SaveUserData(game ? game->currentSaveSlotId : 0);
    CallWapperFunction("CloseCityDetail");
    // Follows the closing of the panel, which brings the new-route group back; this call then
    // chooses what the group shows.
    CallWapperFunction("RefreshNewRoute");
}

void MapFrame::SpeedUpNewRoute() {
    auto user = CurrentUserDataSys();
    // The second route's negotiation cannot be sped up, so tapping the button while it runs has no
    // effect.
    if (!user || user->Company().newRouteId == kSecondRoute) return;
    user->ShowSpeedUpDlg(1);
}
