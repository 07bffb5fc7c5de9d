/*
 * Links pairMatchMgr, which holds the state of the game, with the view, whose operations are
 * called by name. Activation creates a game and then initialises the view, and later game events
 * are passed on only while the frame is active. The close message is answered according to the
 * game's status, and both ways out end in Leave, which clears the playground before it switches
 * frames.
 */
#include "screens/map/PairMatchGameFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"
#include "online/AdsMgr.h"
#include "online/AnalyticsUtil.h"
#include "scene/LevelInfo.h"
#include "screens/map/pairMatchMgr.h"

namespace {
const char* const kMsgs[] = {"ClosePairMatchGameMsg"};
}  // namespace

PairMatchGameFrame::PairMatchGameFrame(int id) : GUIFrame(id) {
    needBlurScene = false;
    needResBarType = ENeedResBarType::eNotNeed;
    Instance = this;
}

PairMatchGameFrame::~PairMatchGameFrame() {
    if (Instance == this) Instance = nullptr;
}

void PairMatchGameFrame::OnActivated() {
    GUIFrame::OnActivated();
    // The game comes first because the view's Init reads the time left from the manager.
    if (pairMatchMgr::instance) pairMatchMgr::instance->CreateGame();
    CallWapperFunction("Init");
}

void PairMatchGameFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string&, GUIMsg&) { CloseMsg(); });
}

void PairMatchGameFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void PairMatchGameFrame::OnGameStart() {
    if (!active) return;
    CallWapperFunction("OnGameStart");
    AnalyticsUtil::LogEvent("startPairMatchGame", {{"gameType", std::to_string(gameType)}});
}

void PairMatchGameFrame::OnPairDone() {
    if (active) CallWapperFunction("OnPairDone");
}

void PairMatchGameFrame::OnGameDone() {
    if (active) CallWapperFunction("OnGameDone");
}

void PairMatchGameFrame::OnPairPatternVFXFlyComplete(int32_t Id) {
    if (active) CallWapperFunction("OnPairPatternVFXFlyComplete", engine::Variant(Id));
}

void PairMatchGameFrame::CloseMsg() {
    if (!active) return;
    // Without a manager the game counts as done, so the player can still leave.
    const int32_t status = pairMatchMgr::instance ? pairMatchMgr::instance->GameStatus() : pairMatchMgr::done;
    // While the final score is being shown the close is refused with a toast, and the view's
    // delayed call brings the result.
    if (status == pairMatchMgr::ending) {
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("hintGameEnding"));
    } else if (status == pairMatchMgr::playing) {
        UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("hint_giveup"), [this] { OnConfirmGiveup(); });
    } else {
        Leave(true);
    }
}

// Leaving by giving up passes false, so no interstitial follows.
void PairMatchGameFrame::OnConfirmGiveup() { Leave(false); }

void PairMatchGameFrame::Leave(bool withInterstitial) {
    // The plates and the playground are cleared before the frame manager is checked, so this
    // happens even when no frames can be switched.
    if (pairMatchMgr::instance) pairMatchMgr::instance->ClearPlates();
    if (LevelInfo::instance) LevelInfo::instance->ShowPairMatchGame(false);
    Game* g = App::Game();
    if (!g || !g->GUIFrameMgr()) return;
    g->GUIFrameMgr()->DeActive(id);
    g->GUIFrameMgr()->Active(GUIFrameID::MainUIFrame);
    g->GUIFrameMgr()->Active(GUIFrameID::StaffFrame);
    auto user = UserLookup::Current();
    // The level must be above 4: a player at level 4 gets no ad, one at level 5 may.
    if (withInterstitial && user && user->GetPlayerLevel4FunctionalityOpen() > 4 && AdsMgr::instance)
        AdsMgr::instance->TryShowInterstitialAd();
}
