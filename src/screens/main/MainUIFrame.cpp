#include "screens/main/MainUIFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "online/AdsMgr.h"
#include "online/HttpSender.h"
#include "screens/routes/RouteDetailFrame.h"

namespace {
const char* const kClickRoute = "ClickRouteMsg";
const char* const kClickWorld = "ClickWorldMsg";
constexpr int32_t kFirstRoute = 20001;
constexpr int32_t kSecondRoute = 20002;
}  // namespace

MainUIFrame::MainUIFrame(int id) : GUIFrame(id) {
    Instance = this;
}

MainUIFrame::~MainUIFrame() {
    if (Instance == this) Instance = nullptr;
}

void MainUIFrame::Active() {
    GUIFrame::Active();
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
    if (user && !user->IsCommersialInfoInitialized()) HttpSender::GetCommersial();
}

void MainUIFrame::OnAdv2PowerCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->viewUser->accelerationPowerLeft = static_cast<float>(GameConfig::accelerationPowerMax);
    if (Instance) Instance->RefreshAccleration();
}

void MainUIFrame::ShowBtns(bool show) {
    if (active) CallWapperFunction("ShowBtns", engine::Variant(show));
}

void MainUIFrame::OnActivated() {
    GUIFrame::OnActivated();
    CheckNiewbieGuide();
}

void MainUIFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    mgr->RegisterHandler(SysUtil::StringToHash("GetPowerByAdvMsg"), Handler("GetPowerByAdvMsg", [this](GUIMsg&) { GetPowerByAdv(); }));
    mgr->RegisterHandler(SysUtil::StringToHash(kClickWorld), Handler(kClickWorld, [this](GUIMsg&) { ClickWorldMsg(); }));
    // Until the route list exists the route button leads to the first route's detail.
    mgr->RegisterHandler(SysUtil::StringToHash(kClickRoute), Handler(kClickRoute, [this](GUIMsg&) {
                             if (!active) return;
                             auto user = CurrentUserDataSys();
                             Game* g = App::Game();
                             if (!user || !g || !g->GUIFrameMgr() || !RouteDetailFrame::Instance) return;
                             RouteDetailFrame::Instance->myRoute = user->GetRoute(kFirstRoute);
                             g->GUIFrameMgr()->DeActive(id);
                             g->GUIFrameMgr()->Active(GUIFrameID::RouteDetailFrame);
                         }));
}

void MainUIFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    if (!mgr) return;
    mgr->UnRegisterHandler(SysUtil::StringToHash("GetPowerByAdvMsg"), Handler("GetPowerByAdvMsg", [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClickRoute), Handler(kClickRoute, [](GUIMsg&) {}));
    mgr->UnRegisterHandler(SysUtil::StringToHash(kClickWorld), Handler(kClickWorld, [](GUIMsg&) {}));
}

// The world map opens once the first route flies more than its first flight.
void MainUIFrame::ClickWorldMsg() {
    if (!active) return;
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    if (!user || !g || !g->GameStateMgr()) return;
    auto first = user->GetRoute(kFirstRoute);
    if (user->Company().Level() == 1 && first && first->ActivatedFlightCount() <= 1) return;
    g->GameStateMgr()->SwitchTo(GameStateID::ST_MAP, nullptr);
}

void MainUIFrame::GetPowerByAdv() {
    if (!IsActive()) return;
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recoverPower");
}

// The level-1 chapters: crew for the first route, then its flights. The
// starters of the later levels come with the screens their guides lead through.
void MainUIFrame::CheckNiewbieGuide() {
    if (!active) return;
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    auto user = CurrentUserDataSys();
    if (!guide || !user || !user->viewUser || guide->IsDoingGuide()) return;
    if (user->Company().Level() > 1) return;
    if (auto r = user->GetRoute(kFirstRoute)) {
        const int32_t f = r->ActivatedFlightCount();
        const bool pilot = r->pilot != nullptr, hostess = r->hostress != nullptr;
        if (!pilot && !hostess && f == 0) guide->ActiveGuides(50001);
        else if (pilot && !hostess && f == 0) guide->ActiveGuides(50002);
        else if (pilot && hostess && f == 0) guide->ActiveGuides(50003);
        else if (r->GetTotalTakeOffCount() == 1) {
            if (f == 1) guide->ActiveGuides(51002);
            else if (f == 2) {
                if (!guide->IsGuideDone(51006)) guide->ActiveGuides(51006);
                else if (!guide->IsGuideDone(51003)) guide->ActiveGuides(51003);
            }
        }
    }
    if (auto r2 = user->GetRoute(kSecondRoute)) {
        if (r2->ActivatedFlightCount() != 0) {
            if (!guide->IsGuideDone(51009)) guide->ActiveGuides(51009);
        } else if (!guide->IsGuideDone(51006)) {
            guide->ActiveGuides(51006);
        }
    }
}
