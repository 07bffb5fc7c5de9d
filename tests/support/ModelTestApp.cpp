/*
 * Builds and tears down the application each model test runs in, and counts what the game showed,
 * saved or played. SetUp goes from preferences and engine to the App, its UI root and its
 * services; the player service comes late because it is taken from the data control built just
 * before. Some counters and UI state are static and outlive a test, so SetUp and TearDown both
 * call ClearRecords. Shown, Toasted and PlayedPendingVfx read that state back.
 */
#include "support/ModelTestApp.h"

#include "engine/core/DateTime.h"
#include "engine/core/Prefs.h"
#include "gui/GUIFrameID.h"
#include "gui/ScrollScreen.h"
#include "gui/SideMessageItem.h"
#include "gui/UIUtil.h"
#include "online/AdsMgr.h"
#include "scene/LevelInfoHost.h"
#include "screens/main/MainUIFrame.h"
#include "support/UITestUtil.h"

#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/ui/TemplateLibrary.h"

namespace {
// Lets EnterState make an id active without the game's own class for that state.
class PlainState : public GameState {
public:
    using GameState::GameState;
};

// Stands for the resource bar: counts the refreshes the services send it.
class ResBarProbe : public engine::Component {
public:
    // The counter is static, so it can be read without finding the probe and must be cleared by
    // hand between tests.
    ResBarProbe() {
        ExposeOperation("Refresh", [](const engine::Variant&) { ++refreshes; });
    }
    static inline int refreshes = 0;
};

// Walks the path from parent, reuses each object it finds and creates the rest. An empty path
// gives back parent.
engine::GameObject* MakePath(engine::GameObject* parent, const std::string& path) {
    size_t from = 0;
    while (from < path.size()) {
        const size_t to = path.find('/', from);
        const std::string name = path.substr(from, to == std::string::npos ? std::string::npos : to - from);
        engine::GameObject* next = parent->Find(name);
        parent = next ? next : engine::GameObject::Create(name, parent);
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return parent;
}
}  // namespace

void ModelTestApp::SetUp() {
    // The airport state builds facilities from templates that name the scene components.
    RegisterSceneTypes();
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());  // in memory
    // A fixture that runs its own engine keeps it.
    if (!engine::Engine::Current()) {
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2026, 5, 17, 9, 30, 0, 0, engine::DateTimeKind::Utc));
        engine::Time::Reset();
        eng = std::make_unique<engine::Engine>(source);
    }
    App::Create();
    UIUtil::ResetState();
    engine::GameObject* uiRoot = UITestUtil::EnsureUIRoot();
    engine::GameObject* band = MakePath(uiRoot, "ResbarPanel(Clone)/TopArea/ResBar/bar_bg/bg/scrollScreen");
    band->AddComponent<ScrollScreen>();
    engine::GameObject::Create("resbarProbe")->AddComponent<ResBarProbe>()->gameObject()->SetTag("resbar");
    auto* app = App::Instance();
    app->game = std::make_unique<Game>();
    app->clock = std::make_unique<Clock>();
    app->clock->serverDt = engine::DateTime(2026, 5, 17, 9, 30);
    auto& g = *app->game;
    g.gameStMgr = std::make_unique<GameStateMgr>();
    g.purchaseMgr = std::make_unique<IAPMgr>();
    g.bIAPEnabled = true;
    for (int id :
         {GUIFrameID::MainUIFrame, GUIFrameID::ShopUIFrame, GUIFrameID::ShopManaFrame, GUIFrameID::CityDetailFrame,
          GUIFrameID::ResBar, GUIFrameID::NPCDialogFrame, GUIFrameID::UnlockNotification})
        g.guiFrameMgr->RegisterFrame(id);
    AdsMgr::Create();
    DataSysFact::Build(*g.dataControl);
    user_ = testplayer::ServiceOf(*g.dataControl);
    record().AddDailyInfo(1, 1, 1);
    // Last, so that nothing SetUp itself showed or saved counts in the test.
    ClearRecords();
}

void ModelTestApp::TearDown() {
    // Dropped first, so the fixture does not keep the service alive past the App.
    user_.reset();
    UIUtil::ResetState();
    App::Destroy();
    // Only an engine that SetUp made is taken down here; one brought by a derived fixture stays
    // with that fixture.
    if (eng) {
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
    }
    engine::Prefs::SetCurrent(nullptr);
    ClearRecords();
    // Static, so a test that sets it would otherwise change the next one.
    MainUIFrame::bShowSpecialGroup = false;
}

PBViewUser& ModelTestApp::record() { return testplayer::Record(*user_); }

PBViewCompany& ModelTestApp::company() { return testplayer::Company(*user_); }

void ModelTestApp::EnterState(int id) {
    auto& mgr = *game().GameStateMgr();
    // A state already registered under the id is kept and used.
    if (!mgr.GetState(id)) mgr.Register(std::make_unique<PlainState>(id));
    mgr.SwitchTo(id, nullptr);
}

int ModelTestApp::Shown(const std::string& kind) {
    if (kind == "toast") return static_cast<int>(UITestUtil::Toasts().size());
    if (kind == "scrollMsg") return static_cast<int>(UITestUtil::ScrollMessages().size());
    if (kind == "resbarResource") return ResBarProbe::refreshes;
    // Stays null without an app or game, and the kinds that ask it then count 0.
    GUIFrameMgr* frames = App::Instance() && App::Game() ? App::Game()->GUIFrameMgr() : nullptr;
    if (kind == "npcDialog") return frames && frames->IsActive(GUIFrameID::NPCDialogFrame) ? 1 : 0;
    if (kind == "unlockNotification") return frames && frames->IsActive(GUIFrameID::UnlockNotification) ? 1 : 0;
    if (kind == "sideMsg") {
        int n = 0;
        for (auto& h : UIUtil::sideMsgList.get()) n += h && h->bVisible;
        return n;
    }
    if (kind == "guiMessage") return frames ? static_cast<int>(frames->GUIMsgMgr()->QueuedCount()) : 0;
    return UITestUtil::CountOpen(kind);
}

bool ModelTestApp::Toasted(const std::string& text) {
    for (const auto& t : UITestUtil::Toasts())
        if (t == text) return true;
    return false;
}

bool ModelTestApp::PlayedPendingVfx() {
    // Read before a new flight is stored below, which sets up the answer for the next call.
    const bool played = !UIUtil::bPendingPlayRewardVfx;
    // Kind 0 flies nothing; only whether it was taken matters.
    UIUtil::PendingPlayRewardVfx(0, 0, engine::Vector3(0.0f));
    return played;
}

void ModelTestApp::ClearRecords() {
    ClearUI();
    SaveLoadMgr::ResetCounts();
    if (App::Instance() && App::SndMgr()) App::SndMgr()->ClearPlayed();
}

void ModelTestApp::ClearUI() {
    ResBarProbe::refreshes = 0;
    if (engine::Engine::Current()) {
        // The UI the last case left: dialogs, toasts and the marquee's notices go at once.
        if (engine::GameObject* root = UITestUtil::UIRootObject())
            for (int32_t i = root->childCount() - 1; i >= 0; --i) {
                // Going from the last child down keeps the lower indexes right while children are
                // removed.
                engine::GameObject* c = root->GetChild(i);
                // The bar panel stays because it holds the marquee band, which only SetUp creates.
                if (c->name() != "ResbarPanel(Clone)") engine::Object::DestroyImmediate(c);
            }
        if (ScrollScreen* s = ScrollScreen::Instance()) {
            for (auto& m : s->msgList)
                if (m) engine::Object::DestroyImmediate(m->gameObject());
            // Emptied after its objects are gone, so no entry refers to a destroyed notice.
            s->msgList.clear();
        }
        UIUtil::ResetState();
        // Stores a flight so that the first PlayedPendingVfx of a test reports false unless one
        // was played in between.
        UIUtil::PendingPlayRewardVfx(0, 0, engine::Vector3(0.0f));
    }
    if (App::Instance() && App::Game()) {
        GUIFrameMgr* frames = App::Game()->GUIFrameMgr();
        frames->DeActive(GUIFrameID::NPCDialogFrame, true);
        frames->DeActive(GUIFrameID::UnlockNotification, true);
        frames->GUIMsgMgr()->msgs.clear();
    }
}
