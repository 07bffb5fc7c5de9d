/*
 * Decides the lottery's outcome and pays it out, leaving the animation to the view. Opening the
 * screen fills the prize table; a start message then makes DoStartLottery pick the sector before
 * the wheel turns, and the view calls PrepareGetReward once its animation is over. Payment goes
 * through GrantLotteryReward, either directly, from the doubling dialog, from the advert's grant
 * or from Update when the advert brought nothing. These paths can compete, and bResult is what
 * lets only the first of them pay.
 */
#include "screens/map/LotteryFrame.h"

#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "screens/map/CityDetailFrame.h"

#include "engine/core/Random.h"

namespace {
const char* const kMsgs[] = {"StartLotteryMsg", "CloseLotteryMsg", "ClickStartLotteryMsg"};
constexpr const char* kDoublePlacement = "doubleGetReward";
}  // namespace

LotteryFrame::LotteryFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
}

LotteryFrame::~LotteryFrame() {
    // A newer frame may already have taken the slot, and it must not be cleared by the older one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void LotteryFrame::OnActivated() {
    GUIFrame::OnActivated();
    // The table has to be filled before the view's Init, which copies the prize counts into the
    // sector labels.
    InitLotteryReward();
    CallWapperFunction("Init");
}

void LotteryFrame::DeActive() {
    GUIFrame::DeActive();
    bWaitingDoubleAdvert = false;
    if (CityDetailFrame::Instance) CityDetailFrame::Instance->CheckPendingUnlockSpot();
}

void LotteryFrame::InitLotteryReward() {
    bResult = false;
    bLotteryRotating = false;
    bWaitingDoubleAdvert = false;
    lotteryRewardIdx = 1;
    auto user = CurrentUserDataSys();
    const int32_t money = user ? user->CalcCardGameReward(1) : 0;
    // The position in this list is the sector number used by the draw and by the wheel's angle, so
    // reordering it changes both the odds and the picture. Without a user the two money sectors
    // hold 0.
    lotteryRewards = {{5, 1}, {2, money}, {3, 10}, {7, 20}, {4, 1}, {2, money}, {3, 10}, {8, 1}};
}

void LotteryFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg&) {
        // A start message has three outcomes: it is ignored while the wheel turns, closes the
        // screen once the prize is paid, and otherwise starts the spin. The other two messages
        // close at once.
        if (n != "StartLotteryMsg") CloseMsg();
        else if (bLotteryRotating) return;
        else if (bResult) CloseMsg();
        else DoStartLottery();
    });
}

void LotteryFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void LotteryFrame::CloseMsg() {
    Game* g = App::Game();
    if (!g || !g->GUIFrameMgr()) return;
    g->GUIFrameMgr()->DeActive(id);
    g->GUIFrameMgr()->DeActive(GUIFrameID::UnlockNotification);
}

void LotteryFrame::DoStartLottery() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    lastLotteryRewardIdx = lotteryRewardIdx;
    bLotteryRotating = true;
    const int32_t r = engine::Random::Shared().Range(0, 100);
    const bool heads = SysUtil::Dice(50);
    // The thresholds are tested from the rarest down, and the coin then picks one of two sectors.
    // A roll of 90 fails 98 but passes 86, giving sector 2 or 6, both 10 of type 3; a roll below
    // 76 gives one of the money sectors.
    int32_t sector = r >= 98 ? (heads ? 0 : 4)
        : r >= 86            ? (heads ? 2 : 6)
        : r >= 76            ? (heads ? 3 : 7)
                             : (heads ? 1 : 5);
    // A total of 0, 5 or 10 discards the weighted draw. Below company level 4 the coin then
    // chooses sector 2 or 3, and from level 4 on it chooses 0 or 4, the train books.
    if (user->viewUser->lotteryTotalTimes % 5 == 0) {
        const bool coin = SysUtil::Dice(50);
        sector = user->Company().currentLevel < 4 ? (coin ? 2 : 3) : (coin ? 0 : 4);
        user->ResetLotteryRound();
    }
    // Must be set before the view is called, since the view works out the wheel's end angle from
    // it.
    lotteryRewardIdx = sector;
    CallWapperFunction("StartLottery");
}

void LotteryFrame::PrepareGetReward() {
    if (lotteryRewardIdx < 0 || lotteryRewardIdx >= static_cast<int32_t>(lotteryRewards.size())) return;
    const int32_t type = lotteryRewards[lotteryRewardIdx].rewardType;
    if (type == 3 || type == 4 || type == 5 || type == 8) {
        const StringResMgr& s = StringResMgr::Current();
        UIUtil::ShowDoubleGetDialog(
            s.GetMutiText("getReward"), s.GetMutiText("doubleGet"), s.GetMutiText("get"),
            [this] { OnConfirmDoubleGet(); }, [this] { GrantLotteryReward(1); });
        return;
    }
    GrantLotteryReward(1);
}

void LotteryFrame::OnConfirmDoubleGet() {
    // Raised before the advert is asked for, so that Update can fall back to the single prize even
    // if no advert starts.
    bWaitingDoubleAdvert = true;
    if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd(kDoublePlacement);
}

// An advert that fails, has no fill or closes early still leaves the single prize.
void LotteryFrame::Update() {
    GUIFrame::Update();
    if (!active || !bWaitingDoubleAdvert || bResult) return;
    AdsMgr* ads = AdsMgr::instance;
    // While the advert plays or its placement is still pending, the grant may yet come. Only when
    // neither holds is the single prize paid.
    if (ads && (ads->IsPlayingAd() || ads->currentRewardAdTry2Play == kDoublePlacement)) return;
    bWaitingDoubleAdvert = false;
    GrantLotteryReward(1);
}

void LotteryFrame::GetLotteryReward(int times) {
    ScreenWatch::Note("LotteryFrame::rewards");
    ScreenWatch::Note("LotteryFrame::rewardMultiplier", times);
    // The advert can report back after the screen has closed or the prize was paid; both cases are
    // dropped here.
    if (Instance && Instance->active && !Instance->bResult) Instance->GrantLotteryReward(times);
}

void LotteryFrame::GrantLotteryReward(int times) {
    auto user = CurrentUserDataSys();
    if (!user || bResult || lotteryRewardIdx < 0 || lotteryRewardIdx >= static_cast<int32_t>(lotteryRewards.size()))
        return;
    bWaitingDoubleAdvert = false;
    user->CountLotterySpin(lotteryRewardIdx == 0);
    const Reward& r = lotteryRewards[lotteryRewardIdx];
    // The multiplier applies to the count in the table: 10 of type 3 with times 2 pays 20.
    const int32_t n = times * r.rewardCount;
    switch (r.rewardType) {
        case 2:
            user->TryAddMoney(n, GameConfig::CoinWay::cw_lottery);
            UIUtil::ShowGetRewardVfx(1, n);
            break;
        case 3:
            user->TryAddMana(n, GameConfig::ManaWay::mw_lottery);
            UIUtil::ShowGetRewardVfx(2, n);
            break;
        case 4:
            user->AddTrainBook(n, 1);
            UIUtil::ShowUnlockNotification(4, n);
            break;
        case 5:
            user->AddTrainBook(n, 2);
            UIUtil::ShowUnlockNotification(5, n);
            break;
        case 7:
            user->IncreaseEnergy(n, false);
            UIUtil::ShowGetRewardVfx(3, n);
            break;
        case 8:
            user->ChangeRemoteDice(n);
            UIUtil::ShowUnlockNotification(8, n);
            break;
        default: break;
    }
    bLotteryRotating = false;
    // Set before the view is refreshed, because RefreshLotteryStart returns early until it sees
    // the result.
    bResult = true;
    CallWapperFunction("RefreshLotteryStart");
}
