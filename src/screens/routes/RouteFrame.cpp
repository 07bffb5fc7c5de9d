/*
 * Connects the route list's view to the model and the other frames. Button messages arrive by name
 * in Dispatch, which switches frames or starts a purchase or speed-up. Change notices arrive in
 * the static OnChange, which works through Instance and acts only while this frame is shown. The
 * frame draws no rows itself: it asks for a redraw by passing an operation name such as "Init" to
 * CallWapperFunction. A new route takes two steps, a cost dialog and then OnConfirmNewRoute.
 */
#include "screens/routes/RouteFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/RouteConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
// Registering and unregistering both walk this table, so they cannot drift apart. A name added
// here also needs a branch in Dispatch, which ignores names it does not know.
const char* const kMsgs[] = {"CloseMsg", "ClickRouteMsg", "AddNewRouteMsg", "SpeedUpNerwRouteMsg"};
GUIFrameMgr* Frames() {
    Game* g = App::Game();
    return g ? g->GUIFrameMgr() : nullptr;
}
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

RouteFrame::RouteFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

void RouteFrame::OnChange(const ChangeNotice& n) {
    if (!Instance || !ScreenShown(GUIFrameID::RouteFrame)) return;
    switch (n.what) {
        case Change::PriceRaiseDone: Instance->OnRaisePriceCompleted(); break;
        case Change::RouteOpened: Instance->Refresh(true); break;
        case Change::RouteRepaired: Instance->Refresh(false); break;
        default: break;
    }
}

RouteFrame::~RouteFrame() {
    // A newer frame may have taken over Instance by now; only the frame still registered there may
    // clear it.
    if (Instance == this) Instance = nullptr;
}

void RouteFrame::Active() {
    GUIFrame::Active();
    CallWapperFunction("Init");
}

// "Init" rebuilds the rows, the count and the income; "Refresh" only updates the price-raised
// marks on the rows already there.
void RouteFrame::Refresh(bool bReset) { CallWapperFunction(bReset ? "Init" : "Refresh"); }
void RouteFrame::RefreshOneRoute(int routeId) { CallWapperFunction("RefreshOneRoute", engine::Variant(routeId)); }
void RouteFrame::OnRaisePriceCompleted() { CallWapperFunction("OnRaisePriceCompleted"); }

void RouteFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, int param) { Dispatch(n, param); });
}

void RouteFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void RouteFrame::Dispatch(const std::string& n, int param) {
    GUIFrameMgr* f = Frames();
    auto user = CurrentUserDataSys();
    if (n == "CloseMsg") {
        if (!f) return;
        f->DeActive(id);
        f->Active(GUIFrameID::MainUIFrame);
    } else if (n == "ClickRouteMsg") {
        if (!user || !f || !RouteDetailFrame::Instance) return;
        // The route is handed over before the detail frame is activated, so it is in place when
        // that frame opens.
        RouteDetailFrame::Instance->myRoute = user->GetRoute(param);
        f->Active(GUIFrameID::RouteDetailFrame);
    } else if (n == "AddNewRouteMsg") {
        AddNewRouteMsg();
    } else if (n == "SpeedUpNerwRouteMsg") {
        SpeedUpNerwRoute();
    }
}

void RouteFrame::SpeedUpNerwRoute() {
    if (auto user = CurrentUserDataSys()) user->ShowSpeedUpDlg(1);
}

void RouteFrame::AddNewRouteMsg() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    // While a negotiation runs the next route is the one negotiated: asking
    // again would pay for it a second time.
    if (user->Company().newRouteId > 0) {
        UIUtil::ShowToast(Text("newRouteInNegotiation"));
        return;
    }
    auto next = user->GetNextRouteConfig();
    if (!next) {
        UIUtil::ShowToast(Text("moreRouteInDesign"));
        return;
    }
    UIUtil::ShowCommonDialog(
        ModelContext::Format(Text("newRouteCost"), {next->Name(), std::to_string(next->moneyCost)}),
        [this] { OnConfirmNewRoute(); }, nullptr);
}

void RouteFrame::OnConfirmNewRoute() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    auto next = user->GetNextRouteConfig();
    // The dialog may have stood open for a while, so the next route is looked up afresh and the
    // negotiation check repeated; a second confirmation must not pay again. The view is rebuilt
    // even when nothing was added.
    if (next && user->Company().newRouteId <= 0) user->AddNewRoute(next->id);
    CallWapperFunction("Init");
}
