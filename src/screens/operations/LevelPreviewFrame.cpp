/*
 * Opens, feeds and closes the company-level screen. Change notices arrive in OnChange: a new level
 * goes to ShowLevelUp, while a new route or food only refreshes the standards. The static
 * bUpgrading outlives the closed screen and links the steps: ShowLevelUp sets it, Active starts
 * the fireworks and the animation because of it, and DeActive runs the follow-ups and clears it.
 * Page content is left to the wrapper, which is reached by operation name through
 * CallWapperFunction.
 */
#include "screens/operations/LevelPreviewFrame.h"

#include "screens/ScreenNotices.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "online/AdsMgr.h"
#include "online/HttpSender.h"
#include "online/RateInStoreMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/main/MainUIFrame.h"

namespace {
const char* const kMsgs[] = {"HideCompanyLevelMsg", "NextCompanyLevelMsg", "PrevCompanyLevelMsg",
                             "ClickLevelStandardMsg"};
// The NPC hint of each standard (1 to 7); 0 for none.
constexpr int32_t kHints[7] = {1050, 1053, 0, 1051, 0, 1051, 1052};
constexpr int32_t kSecondRoute = 20002;

Game* TheGame() { return App::Instance() ? App::Game() : nullptr; }
GUIFrameMgr* Frames() {
    Game* g = TheGame();
    return g ? g->GUIFrameMgr() : nullptr;
}
bool FrameOpen(int id) { return Frames() && Frames()->IsActive(id); }
}  // namespace

LevelPreviewFrame::LevelPreviewFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    Instance = this;
}

void LevelPreviewFrame::OnChange(const ChangeNotice& n) {
    switch (n.what) {
        case Change::RouteOpened:
        case Change::FoodResearched:
            if (Instance) Instance->RefreshCompanyLevelPreview();
            break;
        case Change::Level: ShowLevelUp(); break;
        default: break;
    }
}

void LevelPreviewFrame::ShowLevelUp() {
    // Set before the screen opens, since Active reads it to tell a level-up from an ordinary
    // opening.
    bUpgrading = true;
    if (ScreenShown(GUIFrameID::LevelPreviewFrame)) {
        ResetPage();
        return;
    }
    Game* game = TheGame();
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    if (!mgr) return;
    // In the airport the level screen comes over the lists and settings, which close.
    if (GameStates::Get().ActiveStateId() == GameStateID::ST_BUILDING) {
        for (int frame :
             {GUIFrameID::TaskFrame, GUIFrameID::SettingsUIFrame, GUIFrameID::RouteFrame, GUIFrameID::RouteDetailFrame})
            if (mgr->IsActive(frame)) mgr->DeActive(frame);
    }
    mgr->Active(GUIFrameID::LevelPreviewFrame);
}

LevelPreviewFrame::~LevelPreviewFrame() {
    // A newer frame may have taken over Instance by now; its entry must not be wiped.
    if (Instance == this) Instance = nullptr;
}

void LevelPreviewFrame::Active() {
    GUIFrame::Active();
    if (!bUpgrading) return;
    UIUtil::ShowFireworks(true);
    // The animation belongs to page 0, so a page remembered from an earlier visit is dropped.
    startPageIndex = 0;
    bPlayingUpgradeAnim = true;
}

void LevelPreviewFrame::ResetPage() {
    if (Instance && Instance->IsActive()) Instance->CallWapperFunction("ResetPage");
}

void LevelPreviewFrame::RefreshCompanyLevelPreview() {
    if (IsActive()) CallWapperFunction("RefreshLevelStandards");
}

// Saves the backup and returns to the main screen after a level-up, then on any close fetches
// missing data and starts the guides for levels 1 and 2. The order matters: guides need the main
// screen open, which the level-up part may just have done.
void LevelPreviewFrame::DeActive() {
    GUIFrame::DeActive();
    auto user = UserLookup::Current();
    Game* g = TheGame();
    const int32_t level = user ? user->Company().Level() : 0;
    if (bUpgrading) {
        SaveLoadMgr::SaveBak();
        UIUtil::ShowFireworks(false);
        if (GameStates::Get().ActiveStateId() == GameStateID::ST_BUILDING) {
            if (FrameOpen(GUIFrameID::MainUIFrame) && MainUIFrame::Instance) MainUIFrame::Instance->CheckNiewbieGuide();
            else if (Frames()) Frames()->Active(GUIFrameID::MainUIFrame);
        }
        if (level > 5)
            if (auto* rate = RateInStoreMgr::GetInstance()) rate->RequestRate();
    }
    if (user && !user->IsCommersialInfoInitialized()) HttpSender::GetCommersial();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (guide && user && FrameOpen(GUIFrameID::MainUIFrame)) {
        auto start = [guide](int32_t gid) {
            // Guides already done are not started again, so closing the screen repeatedly at the
            // same level does no harm.
            if (!guide->IsGuideDone(gid)) guide->ActiveGuides(gid);
        };
        if (level == 1) {
            start(51003);
        } else if (level == 2) {
            // At level 2 the guide depends on the second route's active flights: two start 51005,
            // none starts 51011, and one starts neither.
            if (auto r = user->GetRoute(kSecondRoute)) {
                if (r->ActivatedFlightCount() == 2) start(51005);
                else if (r->ActivatedFlightCount() == 0) start(51011);
            }
        }
    }
    if (bUpgrading && AdsMgr::instance && AdsMgr::instance->bShowAdditionalAd && level > 5)
        AdsMgr::instance->TryShowInterstitialAd();
    // Cleared last, because the advert test just above still needs it.
    bUpgrading = false;
}

void LevelPreviewFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void LevelPreviewFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void LevelPreviewFrame::Handle(const std::string& n, GUIMsg& msg) {
    // While the level-up animation plays, all four messages are dropped, closing included. The
    // wrapper clears the flag when the second half of the animation ends.
    if (bPlayingUpgradeAnim) return;
    if (n == "HideCompanyLevelMsg") {
        if (Frames()) Frames()->DeActive(id);
    } else if (n == "NextCompanyLevelMsg") {
        CallWapperFunction("NextCompanyLevel");
    } else if (n == "PrevCompanyLevelMsg") {
        CallWapperFunction("PrevCompanyLevel");
    } else if (n == "ClickLevelStandardMsg") {
        auto* q = dynamic_cast<QuickParamMsg*>(&msg);
        const int32_t standard = q ? q->_int : 0;
        // Standards count from 1 and the table from 0: standard 2 reads entry 1 and shows hint
        // 1053, while standard 3 reads a 0 and shows nothing. A message of another type gives 0
        // and fails the range test.
        if (standard >= 1 && standard <= 7 && kHints[standard - 1] != 0)
            UIUtil::ShowNPCDialog(kHints[standard - 1], 0, nullptr, 0, true);
    }
}
