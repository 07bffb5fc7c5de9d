/*
 * Shows the card game and pays out its reward. Named operations registered in the constructor lead
 * to the methods here, which read the numbers and counters from the live CardGameFrame instead of
 * keeping copies. A game goes from dealing the cards, through counter refreshes, to the end
 * animation and a counted reward that Update advances frame by frame. When the count ends, or at
 * once if nothing was won, the get button appears; pressing it pays the money and schedules the
 * closing. Delayed steps are started by operation name through Invoke.
 */
#include "screens/map/CardGameWrapper.h"

#include "screens/map/ReplayTween.h"
#include "engine/ui/TweenScale.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "screens/map/CardGameFrame.h"
#include "screens/map/MiniGameExit.h"
#include "screens/map/cardGameItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kCardGameWrapperOperations[] = {
    "ResetCards",      "HideGiveupBtn",        "RefreshInfo", "AfterShowDefault", "CheckTapsUsedUp",
    "OnGameCompleted", "StartRewardAnimation", "OnGetReward", "DoClose",
};
}  // namespace
const ViewNames CardGameWrapper::kNames{kCardGameWrapperOperations, {}};

CardGameWrapper::CardGameWrapper() {
    ExposeOperation("ResetCards", [this](const engine::Variant&) { ResetCards(); });
    ExposeOperation("HideGiveupBtn", [this](const engine::Variant&) {
        if (auto* b = giveupBtn.Get()) b->SetActive(false);
    });
    ExposeOperation("RefreshInfo", [this](const engine::Variant& v) { RefreshInfo(v.AsBool()); });
    // The check runs one second later and is found by its operation name, so this string must
    // match the one exposed below.
    ExposeOperation("AfterShowDefault", [this](const engine::Variant&) { Invoke("CheckTapsUsedUp", 1.0f); });
    // The frame is looked up again when the delay ends, because it may have gone by then. A game
    // with taps left simply goes on.
    ExposeOperation("CheckTapsUsedUp", [](const engine::Variant&) {
        if (CardGameFrame* f = CardGameFrame::Instance; f && f->clickTimesLeft <= 0) f->OnGameDone(false);
    });
    ExposeOperation("OnGameCompleted", [this](const engine::Variant&) { OnGameCompleted(); });
    ExposeOperation("StartRewardAnimation", [this](const engine::Variant& v) { StartRewardAnimation(v.AsInt()); });
    ExposeOperation("OnGetReward", [this](const engine::Variant&) { OnGetReward(); });
    ExposeOperation("DoClose",
                    [](const engine::Variant&) { MiniGameExit::CloseWithInterstitial(GUIFrameID::CardGameFrame); });
}

// Properties may be absent: the handle then stays empty, which is why the methods below test each
// one before use.
void CardGameWrapper::ReadProps(const engine::PropertyBag& p) {
    cardList = RefList<cardGameItem>(p, "cardList");
    if (p.Has("ts_pair")) ts_pair = p.Get<engine::TweenScale>("ts_pair");
    if (p.Has("ts_reward")) ts_reward = p.Get<engine::TweenScale>("ts_reward");
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    for (auto [key, h] : {std::pair{"lb_clickTimesLeft", &lb_clickTimesLeft},
                          {"lb_paired", &lb_paired},
                          {"lb_rewardCount", &lb_rewardCount},
                          {"lb_getBtn", &lb_getBtn}})
        if (p.Has(key)) *h = p.Get<engine::UILabel>(key);
    if (p.Has("sp_reward")) sp_reward = p.Get<engine::UISprite>("sp_reward");
    for (auto [key, h] : {std::pair{"giveupBtn", &giveupBtn},
                          {"movingDest", &movingDest},
                          {"movingGroup", &movingGroup},
                          {"resultGroup", &resultGroup},
                          {"rewardVfx", &rewardVfx},
                          {"getBtnGo", &getBtnGo}})
        if (p.Has(key)) *h = p.GetObject(key);
}

void CardGameWrapper::ResetCards() {
    LocalizeLabels(lb_localizations);
    CardGameFrame* f = CardGameFrame::Instance;
    if (!f) return;
    // Without a destination object the cards fly to the world origin.
    const engine::Vector3 dest = movingDest ? movingDest->transform()->position() : engine::Vector3(0.0f);
    // Dealing stops at the shorter of the two lists. Numbers are clamped to 0..11 before they
    // index the sprite table, whose second half repeats the first: numbers 0 and 6 both give
    // 12001, which makes them a pair.
    for (size_t i = 0; i < cardList.size() && i < f->numbers.size(); ++i)
        if (auto* c = cardList[i].Get())
            c->Initialize(cardSpriteSurfixes[static_cast<size_t>(std::clamp(f->numbers[i], 0, 11))], dest,
                          movingGroup.Get());
    RefreshInfo(false);
}

void CardGameWrapper::RefreshInfo(bool bPair) {
    CardGameFrame* f = CardGameFrame::Instance;
    if (!f) return;
    // The bounce plays just for a found pair, while both counters are rewritten on every call.
    if (bPair) ReplayTween(ts_pair.Get());
    if (auto* l = lb_clickTimesLeft.Get()) l->SetText(std::to_string(f->clickTimesLeft));
    if (auto* l = lb_paired.Get()) l->SetText(std::to_string(f->pairCountDone));
}

void CardGameWrapper::OnGameCompleted() {
    CardGameFrame* f = CardGameFrame::Instance;
    // With nothing won there is no amount to count, so the cards' end animation is skipped and the
    // get button comes at once.
    if (!f || f->rewardCount <= 0) {
        ShowGetButton();
        return;
    }
    for (auto& h : cardList)
        if (auto* c = h.Get()) c->PlayEndAnimation();
}

void CardGameWrapper::StartRewardAnimation(int32_t amount) {
    if (auto* g = resultGroup.Get()) g->SetActive(true);
    ReplayTween(ts_reward.Get());
    countTarget = amount;
    counted = 0.0f;
    bCounting = true;
    if (auto* l = lb_rewardCount.Get()) l->SetText("0");
}

void CardGameWrapper::Update() {
    if (!bCounting) return;
    // The speed scales with the target, so any positive amount takes kCountSeconds: 200 rises by
    // 50 a second, or by 5 in a frame of 0.1 s.
    counted += static_cast<float>(countTarget) / kCountSeconds * engine::Time::deltaTime;
    // An overshoot is cut back to the exact target, so the last number shown is the full reward. A
    // target of 0 ends on its first frame.
    if (counted >= static_cast<float>(countTarget)) {
        counted = static_cast<float>(countTarget);
        bCounting = false;
    }
    if (auto* l = lb_rewardCount.Get()) l->SetText(std::to_string(static_cast<int32_t>(counted)));
    // Reached once per count: the flag was cleared just above, and later frames return at the top.
    if (!bCounting) ShowGetButton();
}

void CardGameWrapper::ShowGetButton() {
    CardGameFrame* f = CardGameFrame::Instance;
    if (auto* b = getBtnGo.Get()) b->SetActive(true);
    // A missing frame is treated like a game without reward.
    if (auto* l = lb_getBtn.Get()) l->SetText(Text(f && f->rewardCount > 0 ? "miniGameGetReward" : "miniGameNoReward"));
}

void CardGameWrapper::OnGetReward() {
    CardGameFrame* f = CardGameFrame::Instance;
    if (f && f->rewardCount > 0)
        if (auto user = CurrentUserDataSys()) {
            user->TryAddMoney(f->rewardCount, GameConfig::CoinWay::cw_city_minigame);
            const engine::Vector3 from = sp_reward ? sp_reward->transform()->position() : engine::Vector3(0.0f);
            UIUtil::ShowGetRewardVfx(1, f->rewardCount, from, false);
            if (auto* v = rewardVfx.Get()) v->SetActive(true);
        }
    // Closing is scheduled even when nothing was paid, so a lost game leaves by the same button.
    Invoke("DoClose", kCloseSeconds);
}
