/*
 * Referees a card game of matching pairs. Activation shuffles the numbers and resets the counters,
 * then OnItemClicked holds the first card until a second is picked and either marks the pair or
 * has both turned back. A match that completes the set or uses the last click ends the game
 * through OnGameDone, which settles the reward and informs the view. Drawing is left to the view,
 * reached by operation name.
 */
#include "screens/map/CardGameFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/MathUtil.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/UserLookup.h"
#include "screens/map/CardGameWrapper.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/cardGameItem.h"

namespace {
const char* const kMsgs[] = {"CloseCardGameMsg", "GiveUpCardGameMsg"};
}  // namespace

CardGameFrame::CardGameFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

CardGameFrame::~CardGameFrame() {
    // The newest frame takes the slot, so an older one must not clear it on its way out.
    if (Instance == this) Instance = nullptr;
}

void CardGameFrame::OnActivated() {
    GUIFrame::OnActivated();
    RefreshCardNumbers();
    rewardCount = 0;
    bPairing = bFinished = bPlayingResult = bDoingClose = false;
    clickTimesLeft = kCards;
    pairCountDone = 0;
    clickedItem1 = clickedItem2 = nullptr;
}

void CardGameFrame::DeActive() {
    GUIFrame::DeActive();
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
}

void CardGameFrame::RefreshCardNumbers() {
    const std::vector<int32_t> seq = MathUtil::GetRandomSequence(kCards);
    // A sequence that is too short is filled up with the index itself, so each card still gets a
    // number.
    for (int i = 0; i < kCards; ++i) numbers[i] = i < static_cast<int>(seq.size()) ? seq[i] : i;
    CallWapperFunction("ResetCards");
}

void CardGameFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg&) {
        if (n == "CloseCardGameMsg") CloseMsg();
        else GiveupMsgg();
    });
}

void CardGameFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void CardGameFrame::CloseMsg() {
    // A second close message would ask the view for the reward again; the flag holds until the
    // next activation.
    if (bDoingClose) return;
    bDoingClose = true;
    CallWapperFunction("OnGetReward");
}

void CardGameFrame::GiveupMsgg() {
    // Giving up closes the frame directly, without the reward step of CloseMsg.
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

void CardGameFrame::OnItemClicked(cardGameItem* card) {
    if (!card) return;
    // Tested before the count drops, so it holds only for the first click of a game.
    if (clickTimesLeft == kCards) CallWapperFunction("HideGiveupBtn");
    --clickTimesLeft;
    RefreshInfo(false);
    // The empty handle marks a card as the first pick, so there is no separate turn flag.
    if (!clickedItem1) clickedItem1 = card;
    else clickedItem2 = card;
    cardGameItem* a = clickedItem1.Get();
    cardGameItem* b = clickedItem2.Get();
    if (a && b) {
        if (a->Data() == b->Data()) {
            ++pairCountDone;
            RefreshInfo(true);
            a->ShowPaired();
            b->ShowPaired();
            if (pairCountDone >= kPairs || clickTimesLeft <= 0) OnGameDone(false);
        } else {
            // The cards stay open for a second so the player can see them before they turn back.
            bPairing = true;
            a->Invoke("ShowDefault", 1.0f);
            b->Invoke("ShowDefault", 1.0f);
            CallWapperFunction("AfterShowDefault");
        }
        // Cleared after a match and a miss alike, so the next click begins a new pair; the delayed
        // calls were already made on the cards themselves.
        clickedItem1 = clickedItem2 = nullptr;
    }
}

void CardGameFrame::RefreshInfo(bool bPair) { CallWapperFunction("RefreshInfo", engine::Variant(bPair)); }

void CardGameFrame::OnGameDone(bool) {
    // The toast and the reward must come once per game, so a repeated call leaves here; the bool
    // argument is ignored.
    if (bFinished) return;
    bFinished = true;
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("pairGameUI1") + std::to_string(pairCountDone));
    auto user = UserLookup::Current();
    rewardCount = user ? user->CalcCardGameReward(pairCountDone) : 0;
    CallWapperFunction("OnGameCompleted");
}

void CardGameFrame::StartRewardAnimation() {
    if (bPlayingResult) return;
    bPlayingResult = true;
    auto user = UserLookup::Current();
    // Works the reward out again from pairCountDone instead of reading rewardCount, and passes 0
    // when there is no user.
    CallWapperFunction("StartRewardAnimation", engine::Variant(user ? user->CalcCardGameReward(pairCountDone) : 0));
}
