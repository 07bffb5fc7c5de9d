#include "support/ModelTestApp.h"

#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "gui/GUIFrameID.h"
#include "online/AdsMgr.h"
#include "scene/LevelInfoHost.h"
#include "screens/main/MainUIFrame.h"

namespace {
class PlainState : public GameState {
public:
    using GameState::GameState;
};
}  // namespace

void ModelTestApp::SetUp() {
    // The airport state builds facilities from templates that name the scene components.
    RegisterSceneTypes();
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());  // in memory
    App::Create();
    auto* app = App::Instance();
    app->game = std::make_unique<Game>();
    app->clock = std::make_unique<Clock>();
    app->clock->serverDt = engine::DateTime(2026, 5, 17, 9, 30);
    auto& g = *app->game;
    g.gameStMgr = std::make_unique<GameStateMgr>();
    g.purchaseMgr = std::make_unique<IAPMgr>();
    g.bIAPEnabled = true;
    for (int id : {GUIFrameID::MainUIFrame, GUIFrameID::ShopUIFrame, GUIFrameID::ShopManaFrame, GUIFrameID::CityDetailFrame,
                   GUIFrameID::ResBar})
        g.guiFrameMgr->RegisterFrame(id);
    AdsMgr::Create();
    DataSysFact::Build(*g.dataControl);
    user_ = g.dataControl->GetDataSys<DataSysUser>(10);
    user_->viewUser->AddDailyInfo(1, 1, 1);
    ClearRecords();
}

void ModelTestApp::TearDown() {
    user_.reset();
    App::Destroy();
    engine::Prefs::SetCurrent(nullptr);
    ClearRecords();
    MainUIFrame::bShowSpecialGroup = false;
}

void ModelTestApp::EnterState(int id) {
    auto& mgr = *game().GameStateMgr();
    if (!mgr.GetState(id)) mgr.Register(std::make_unique<PlainState>(id));
    mgr.SwitchTo(id, nullptr);
}

int ModelTestApp::Shown(const std::string& kind) {
    int n = 0;
    for (const auto& s : UIUtil::Shown())
        if (s.kind == kind) ++n;
    return n;
}

bool ModelTestApp::Toasted(const std::string& text) {
    for (const auto& s : UIUtil::Shown())
        if (s.kind == "toast" && s.text == text) return true;
    return false;
}

void ModelTestApp::ClearRecords() {
    UIUtil::ClearShown();
    SaveLoadMgr::ResetCounts();
    if (App::Instance() && App::SndMgr()) App::SndMgr()->ClearPlayed();
}
