/*
 * Plays the lottery as a chain of timed steps around a sector the frame has already chosen.
 * StartLottery turns the wheel, OnWheelStopped flashes the highlight, and OnShineDone hands
 * control back to LotteryFrame for the prize. When that is paid, the frame calls
 * RefreshLotteryStart, which arms PendingClose, and this sends the message that closes the screen.
 * The steps find each other by operation name through Invoke, and the view keeps its own rotating
 * flag beside the frame's.
 */
#include "screens/map/LotteryWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/ViewRefs.h"
#include "screens/map/LotteryFrame.h"
#include "screens/map/ReplayTween.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kLotteryWrapperOperations[] = {
    "Init", "StartLottery", "RefreshLotteryStart", "OnWheelStopped", "OnShineDone", "PendingClose",
};
}  // namespace
const ViewNames LotteryWrapper::kNames{kLotteryWrapperOperations, {}};

LotteryWrapper::LotteryWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("StartLottery", [this](const engine::Variant&) { StartLottery(); });
    ExposeOperation("RefreshLotteryStart", [this](const engine::Variant&) { RefreshLotteryStart(); });
    ExposeOperation("OnWheelStopped", [this](const engine::Variant&) {
        if (auto* v = rewardVfx.Get()) v->SetActive(true);
        ReplayTween(tr_lottery_shine.Get());
        Invoke("OnShineDone", kShineSeconds);
    });
    ExposeOperation("OnShineDone", [this](const engine::Variant&) {
        // The view's flag is dropped here, but the frame's stays up until the prize is granted, so
        // start messages are still ignored while the doubling dialog is open.
        bLotteryRotating = false;
        if (LotteryFrame::Instance) LotteryFrame::Instance->PrepareGetReward();
    });
    ExposeOperation("PendingClose", [](const engine::Variant&) {
        // The frame treats this message as a close, whatever state the lottery is in.
        MsgSender::Send(std::make_shared<QuickParamMsg>("ClickStartLotteryMsg"));
    });
}

void LotteryWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    // Label i shows the count of sector i, so the list must follow the order of the frame's
    // lotteryRewards.
    lotteryLabels = RefList<engine::UILabel>(p, "lotteryLabels");
    if (p.Has("lb_startLottery")) lb_startLottery = p.Get<engine::UILabel>("lb_startLottery");
    if (p.Has("wheel")) wheel = p.GetObject("wheel");
    if (p.Has("rewardVfx")) rewardVfx = p.GetObject("rewardVfx");
    if (p.Has("lotteryGroup")) lotteryGroup = p.GetObject("lotteryGroup");
    lotteryItems = RefList<engine::UISprite>(p, "lotteryItems");
    if (p.Has("tr_lottery_bg")) tr_lottery_bg = p.Get<engine::TweenRotation>("tr_lottery_bg");
    if (p.Has("tr_lottery_shine")) tr_lottery_shine = p.Get<engine::TweenAlpha>("tr_lottery_shine");
}

void LotteryWrapper::Init() {
    if (!bLotteryInitialized) {
        LocalizeLabels(lb_localizations);
        // Both tweens are held still so that neither plays on opening; StartLottery and
        // OnWheelStopped replay them when their turn comes.
        if (auto* t = tr_lottery_bg.Get()) t->SetEnabled(false);
        if (auto* t = tr_lottery_shine.Get()) t->SetEnabled(false);
        if (auto* l = lb_startLottery.Get()) l->SetText(Text("bargain_start"));
        if (LotteryFrame* f = LotteryFrame::Instance)
            for (size_t i = 0; i < lotteryLabels.size() && i < f->lotteryRewards.size(); ++i)
                if (auto* l = lotteryLabels[i].Get()) l->SetText(std::to_string(f->lotteryRewards[i].rewardCount));
    }
    // Also runs on later openings, but does nothing unless the frame already has a result.
    RefreshLotteryStart();
    bLotteryInitialized = true;
}

void LotteryWrapper::StartLottery() {
    if (bLotteryRotating || !LotteryFrame::Instance) return;
    // Two full turns, then the sector's place on the wheel.
    endAngle = static_cast<float>(LotteryFrame::Instance->lotteryRewardIdx * 45 + 720);
    // Sector 3 ends at 3 * 45 + 720 = 855 degrees, which is 135 past two full turns. The tween
    // begins at 0 on every spin, so the number of turns does not depend on where the last one
    // ended. Without a tween the wheel jumps straight to the end angle.
    if (engine::TweenRotation* t = tr_lottery_bg.Get()) {
        t->from = engine::Vector3(0.0f);
        t->to = engine::Vector3(0.0f, 0.0f, endAngle);
        ReplayTween(t);
    } else if (auto* w = wheel.Get()) {
        w->transform()->SetLocalEulerAngles({0.0f, 0.0f, endAngle});
    }
    ++lotteryTimes;
    bLotteryRotating = true;
    if (auto* l = lb_startLottery.Get()) l->SetText(Text("miniGame_inprogress"));
    // This timer, not the tween's own end, moves the chain on. The prize therefore still comes
    // when there is no tween, and a tween that ran longer than kSpinSeconds would be overtaken by
    // the highlight.
    Invoke("OnWheelStopped", kSpinSeconds);
}

void LotteryWrapper::RefreshLotteryStart() {
    if (!LotteryFrame::Instance || !LotteryFrame::Instance->bResult) return;
    if (auto* l = lb_startLottery.Get()) l->SetText(Text("miniGame_leave"));
    // Gives the player a second to see the changed button before the screen closes.
    Invoke("PendingClose", 1.0f);
}
