/*
 * Shows one page of the hub at a time, fills it from the current user's data and plays the wheel's
 * animation. A tab change goes through changeType, which stores the page here and in the frame
 * before RefreshPage fills it. A spin is a chain: StartLottery turns the wheel, the rotation's end
 * starts the shine, and the shine's end reports to the frame, which pays. A missing tween skips
 * its link, so the chain still reaches the payment. The frame and this view reach each other only
 * through Instance and the operation names.
 */
#include "screens/activity/EventEntranceWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/RedDotItem.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "online/AdsMgr.h"
#include "screens/activity/EventEntranceFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

#include <string>

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// An empty handle is ignored, which lets callers pass optional widgets without a test.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.Get()) g->SetActive(on);
}
}  // namespace

EventEntranceWrapper::EventEntranceWrapper() {
    // The frame calls these operations by string, so a renamed one has to change in both places.
    // The operations with empty bodies keep names that the frame calls answered.
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
    ExposeOperation("changeType", [this](const engine::Variant& v) { changeType(v.AsInt()); });
    ExposeOperation("RefreshPage", [this](const engine::Variant&) { RefreshPage(); });
    // ResetPage and ChangePage go through the tabs, whereas changeType sets the page without
    // touching them.
    ExposeOperation("ResetPage", [this](const engine::Variant&) { tabs.Reset(0); });
    ExposeOperation("ChangePage", [this](const engine::Variant& v) { tabs.Reset(v.AsInt()); });
    ExposeOperation("InitPage1", [this](const engine::Variant&) { InitPage1(); });
    ExposeOperation("RefreshPage1", [](const engine::Variant&) {});
    ExposeOperation("ShowSignInRewardDoubleGroup", [this](const engine::Variant&) {
        // This is a toggle, not a setter: the frame uses the same call to open the group and to
        // close it after payment, so an extra call would reverse the state.
        if (engine::GameObject* g = doubleGroup.Get()) g->SetActive(!g->activeSelf());
    });
    ExposeOperation("GetSignInRewardVfx", [this](const engine::Variant& v) { GetSignInRewardVfx(v.AsInt()); });
    ExposeOperation("InitPage2", [this](const engine::Variant&) { InitPage2(); });
    ExposeOperation("InitPage4", [](const engine::Variant&) {});
    ExposeOperation("InitPage5", [this](const engine::Variant&) { InitPage5(); });
    ExposeOperation("RefreshLotteryStart", [this](const engine::Variant&) { RefreshLotteryStart(); });
    ExposeOperation("StartLottery", [this](const engine::Variant&) { StartLottery(); });
    ExposeOperation("OnRotationEnd", [this](const engine::Variant&) { OnRotationEnd(); });
    ExposeOperation("OnShineEnd", [this](const engine::Variant&) { OnShineEnd(); });
}

void EventEntranceWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    pages = ObjectRefList(p, "pages");
    quizRedDot = p.Get<RedDotItem>("quizRedDot");
    lb_signInCaption = p.Get<engine::UILabel>("lb_signInCaption");
    doubleGroup = p.GetObject("doubleGroup");
    signInItems = ObjectRefList(p, "signInItems");
    lb_tigerMachineRewards = p.Get<engine::UILabel>("lb_tigerMachineRewards");
    lb_tigerMachineTickets = p.Get<engine::UILabel>("lb_tigerMachineTickets");
    wheel = p.GetObject("wheel");
    tr_wheel = p.Get<engine::TweenRotation>("tr_wheel");
    tw_shine = p.Get<engine::UITweener>("tw_shine");
    lb_slots = RefList<engine::UILabel>(p, "lb_slots");
    lb_lotteryStart = p.Get<engine::UILabel>("lb_lotteryStart");
    advSign = p.GetObject("advSign");
}

void EventEntranceWrapper::Start() {
    localization.Apply();
    EventEntranceFrame* frame = EventEntranceFrame::Instance;
    // The frame remembers the last page chosen, so a view that starts later opens on that page.
    const int32_t page = frame ? frame->startPageIndex : 0;
    tabs.Bind(gameObject(), 5, engine::Color(0.83137256f, 0.31764707f, 0.31764707f, 1.0f),
              engine::Color(1.0f, 0.8039216f, 0.69411767f, 1.0f), [this](int32_t p) { changeType(p); });
    openType = page;
    tabs.Init(page);
    if (page == 3)
        if (RedDotItem* dot = quizRedDot.Get()) dot->OnRead();
    // The explicit refresh fills the first page without relying on the tabs to report their
    // initial selection.
    RefreshPage();
}

void EventEntranceWrapper::changeType(int32_t page) {
    openType = page;
    // Written back so that the frame's start page follows the player's choice.
    if (EventEntranceFrame* frame = EventEntranceFrame::Instance) frame->startPageIndex = page;
    RefreshPage();
}

void EventEntranceWrapper::RefreshPage() {
    // Page indices count from 0 while the InitPage names count from 1, so index 4 is filled by
    // InitPage5. An index beyond the list hides all the pages.
    for (size_t i = 0; i < pages.size(); ++i) Show(pages[i], static_cast<int32_t>(i) == openType);
    switch (openType) {
        case 0: InitPage1(); break;
        case 1: InitPage2(); break;
        case 4: InitPage5(); break;
        default: break;  // the two contest pages have nothing to fill
    }
}

void EventEntranceWrapper::InitPage1() {
    // The sign-in doubling shows this same advert placement, so it is requested as soon as the
    // page is filled.
    if (AdsMgr* ads = AdsMgr::instance) ads->TryLoadRewardAd("tigerMachineReward");
    auto user = UserLookup::Current();
    if (engine::UILabel* l = lb_signInCaption.Get(); l && user)
        l->SetText(LocalizationLabels::Format("signIn_caption", std::to_string(user->viewUser->signInDays)));
}

// Besides filling the page when its tab opens, this is called by the frame after a ticket is
// bought or a win doubled, so it must be fit to run repeatedly.
void EventEntranceWrapper::InitPage2() {
    auto user = UserLookup::Current();
    if (!user) return;
    if (engine::UILabel* l = lb_tigerMachineRewards.Get())
        l->SetText(std::string("$").append(std::to_string(user->viewUser->tigerMachineTodayRewards)));
    if (engine::UILabel* l = lb_tigerMachineTickets.Get())
        l->SetText(std::to_string(user->viewUser->tigerMachineTickets));
}

void EventEntranceWrapper::InitPage5() {
    auto user = UserLookup::Current();
    if (!user) return;
    // While the wheel is locked the method leaves before the setup below. bWheelReady stays false,
    // and the setup happens on a later visit once bLottery is set.
    if (!user->viewUser->bLottery) {
        Show(wheel, false);
        const int32_t level = GameDesignHolder::Current().GetFunctionUnlockLevel(5);
        UIUtil::ShowToast(LocalizationLabels::Format("sys_hint_functionUnlock4Level", std::to_string(level)));
        return;
    }
    EventEntranceFrame* frame = EventEntranceFrame::Instance;
    // The setup must run once only. Each pass appends finish actions to the tweens, so a second
    // one would report the end of a spin twice and pay the slot twice. It also waits for the
    // frame, whose table supplies the slot labels.
    if (!bWheelReady && frame) {
        bWheelReady = true;
        if (engine::TweenRotation* t = tr_wheel.Get()) {
            // Both tweens are held disabled until a spin starts them.
            t->SetEnabled(false);
            t->onFinishedActions.push_back([this] { OnRotationEnd(); });
        }
        if (engine::UITweener* t = tw_shine.Get()) {
            t->SetEnabled(false);
            t->onFinishedActions.push_back([this] { OnShineEnd(); });
        }
        // The loop stops at the shorter of the two lists. Only money and diamond slots get a
        // number; the other labels keep the text they have.
        for (size_t i = 0; i < lb_slots.size() && i < frame->lotteryRewards.size(); ++i) {
            const auto& slot = frame->lotteryRewards[i];
            if (engine::UILabel* l = lb_slots[i].Get(); l && (slot.type == 1 || slot.type == 2))
                l->SetText(std::to_string(slot.count));
        }
    }
    RefreshLotteryStart();
}

void EventEntranceWrapper::RefreshLotteryStart() {
    auto user = UserLookup::Current();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    // With a ticket the button reads as free and the advert sign is hidden. Without one, 2 spins
    // taken under a limit of 5 would show as 2/5 after the start text.
    const bool ticket = u.lotteryTickets > 0;
    if (engine::UILabel* l = lb_lotteryStart.Get())
        l->SetText(ticket ? Text("free")
                          : Text("bargain_start") + " " + std::to_string(u.lotteryTimes) + "/" +
                           std::to_string(GameConfig::maxLotteryPerDay));
    Show(advSign, !ticket);
}

void EventEntranceWrapper::StartLottery() {
    EventEntranceFrame* frame = EventEntranceFrame::Instance;
    // A call during a running spin is ignored, since restarting the tween would disturb a spin
    // whose slot is already drawn.
    if (bTurning || !frame) return;
    bTurning = true;
    ++spins;
    if (engine::TweenRotation* t = tr_wheel.Get()) {
        // Each of the eight slots spans 45 degrees, and 720 adds two full turns. Slot 5 has index
        // 4, so the wheel turns to 4 * 45 + 720 = 900 degrees, half a turn past the two full ones.
        t->to = engine::Vector3(0.0f, 0.0f, static_cast<float>(frame->lotteryRewardIdx * 45 + 720));
        // The tween was disabled at setup or after the last spin, so it is enabled again. The
        // reset matters from the second spin on, when the tween still stands at its end.
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    } else {
        OnShineEnd();  // no wheel to turn
    }
}

void EventEntranceWrapper::OnRotationEnd() {
    if (engine::UITweener* t = tw_shine.Get()) {
        t->SetEnabled(true);
        t->ResetToBeginning();
        t->PlayForward();
    } else {
        // Without a shine the spin ends right here; otherwise bTurning would stay set and the slot
        // would go unpaid.
        OnShineEnd();
    }
}

void EventEntranceWrapper::OnShineEnd() {
    // The view's own state is settled before the frame is told, because OnLotteryDone pays and
    // then calls back into RefreshLotteryStart.
    bTurning = false;
    if (engine::TweenRotation* t = tr_wheel.Get()) t->SetEnabled(false);
    if (engine::UITweener* t = tw_shine.Get()) t->SetEnabled(false);
    if (EventEntranceFrame* frame = EventEntranceFrame::Instance) frame->OnLotteryDone();
}

void EventEntranceWrapper::GetSignInRewardVfx(int32_t day) {
    EventEntranceFrame* frame = EventEntranceFrame::Instance;
    // The type and count come from the frame's table, while `day` only selects the icon from which
    // the effect starts.
    const EventEntranceFrame::Reward* r = frame ? frame->TodayReward() : nullptr;
    if (!r) return;
    // Day 0 is the seventh entry.
    const size_t entry = day == 0 ? 6u : static_cast<size_t>(day - 1);
    // Day 3 uses entry 2. A missing icon starts the effect at the origin instead of dropping it.
    engine::GameObject* icon = entry < signInItems.size() ? signInItems[entry].Get() : nullptr;
    const engine::Vector3 from = icon ? UIUtil::GetLocalPositionRelavtiveToPanel(icon) : engine::Vector3(0.0f);
    // Scaled by the coefficient of the last claim, so 10 diamonds taken with the double are shown
    // as 20.
    UIUtil::ShowGetRewardVfx(r->type, r->count * frame->signInCoef, from);
}
