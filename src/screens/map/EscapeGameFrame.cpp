/*
 * Runs the escape game's screen around its status: opening sets it to 0, the button raises it to 1
 * and then 2, and OnGameDone sets it to 3, after which the button closes the screen. The outcome,
 * the difficulty and the fine are kept in fields, and the wrapper functions called by name are
 * told of each change.
 */
#include "screens/map/EscapeGameFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "screens/map/CityDetailFrame.h"

#include "engine/core/Random.h"

namespace {
constexpr const char* kButton = "ClickEscapeBtmMsg";
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

EscapeGameFrame::EscapeGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

EscapeGameFrame::~EscapeGameFrame() {
    if (Instance == this) Instance = nullptr;
}

void EscapeGameFrame::OnActivated() {
    GUIFrame::OnActivated();
    bSuccess = false;
    bChecking = false;
    status = 0;
    fineTaken = 0;
    difficulty = engine::Random::Shared().Range(0, 3);
    auto user = CurrentUserDataSys();
    // Without a user, or up to company level 4, the random difficulty is replaced by 0.
    if (!user || user->Company().currentLevel <= 4) difficulty = 0;
    CallWapperFunction("Init");
}

void EscapeGameFrame::DeActive() {
    GUIFrame::DeActive();
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
}

// The fine is charged once, when the game fails, however the screen is then
// closed; it may exceed the cash, so the rest becomes debt.
void EscapeGameFrame::OnGameDone(bool success) {
    bSuccess = success;
    status = 3;
    UIUtil::ShowToast(Text(success ? "gameSucress" : "gameFail"));
    if (!success)
        if (auto user = CurrentUserDataSys()) {
            const int32_t fine = user->CalcCardGameReward(1);
            user->TryUseMoney(fine, GameConfig::CoinCostWay::ccw_other, true);
            fineTaken = fine;
            UIUtil::ShowToast(ModelContext::Format(Text("loseMoney"), {std::to_string(fine)}));
        }
    CallWapperFunction("OnGameDone", engine::Variant(success));
}

void EscapeGameFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    if (!mgr) return;
    // A press is ignored while bChecking is set or the screen is not active.
    mgr->RegisterHandler(SysUtil::StringToHash(kButton), Handler(kButton, [this](GUIMsg&) {
                             if (active && !bChecking) CloseMsg();
                         }));
}

void EscapeGameFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    // Uses the same hash and handler name as the registration, so the two must be changed
    // together.
    if (mgr) mgr->UnRegisterHandler(SysUtil::StringToHash(kButton), Handler(kButton, [](GUIMsg&) {}));
}

// At status 2 a press does nothing: the game is left only through OnGameDone.
void EscapeGameFrame::CloseMsg() {
    if (status == 0 || status == 1) {
        ++status;
        CallWapperFunction("RefreshStatus");
        return;
    }
    if (status == 3)
        if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}
