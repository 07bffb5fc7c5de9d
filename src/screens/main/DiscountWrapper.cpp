/*
 * Shows the current offer of `DiscountFrame` and plays the recruit sequence. The frame drives it
 * by operation name: `Init` fills the advert or the purchase layout, `ShowRecruitProgress` starts
 * a timed bar, and `CloseRecruit` hides the result group. `Update` then either advances the bar
 * and swaps it for the person's card, or refreshes the countdown. The widgets are looked up once
 * in `Awake`, and nearly every use checks for null, so a template lacking a part simply shows
 * less.
 */
#include "screens/main/DiscountWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/ViewRefs.h"
#include "online/DiscountIAPInfo.h"
#include "online/IAPMgr.h"
#include "screens/main/DiscountFrame.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }

// Gives null both when no child has the name and when the child lacks the component; `root` itself
// must not be null.
template <class T>
T* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* go = root->FindInChildren(name);
    return go ? go->GetComponent<T>() : nullptr;
}
void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These must match the names exposed in the constructor and the strings `DiscountFrame` passes to
// `CallWapperFunction`; a rename has to be made in all three places.
constexpr std::string_view kDiscountWrapperOperations[] = {
    "Init",
    "ShowRecruitProgress",
    "CloseRecruit",
};
// Found by name anywhere below the view (`Part`, `FindInChildren`): where the template holds them.
constexpr std::string_view kDiscountWrapperWidgets[] = {
    "content/lb_msg",
    "content/adGroup",
    "content/adGroup/sp_ad_icon",
    "content/adGroup/lb_ad_name",
    "content/discountGroup",
    "content/discountGroup/sp_discount_icon",
    "content/discountGroup/lb_discount_name",
    "content/discountGroup/lb_original_price",
    "content/discountGroup/lb_discount_price",
    "content/timeLeftGroup",
    "content/timeLeftGroup/lb_timeLeft",
    "recruitResultGroup",
    "recruitResultGroup/inProgress",
    "recruitResultGroup/inProgress/pb_recruiting",
    "recruitResultGroup/card",
};
}  // namespace
const ViewNames DiscountWrapper::kNames{kDiscountWrapperOperations, kDiscountWrapperWidgets};

DiscountWrapper::DiscountWrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) { Init(); });
    ExposeOperation("ShowRecruitProgress", [this](const engine::Variant&) { ShowRecruitProgress(); });
    ExposeOperation("CloseRecruit", [this](const engine::Variant&) { CloseRecruit(); });
}

// `recruitDuration` keeps its default of 3 when the property is absent. `Update` divides by it, so
// it must stay above zero.
void DiscountWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    recruitDuration = p.GetFloat("recruitDuration", recruitDuration);
}

void DiscountWrapper::Awake() {
    engine::GameObject* r = gameObject();
    lb_msg = Part<engine::UILabel>(r, "lb_msg");
    adGroup = r->FindInChildren("adGroup");
    discountGroup = r->FindInChildren("discountGroup");
    sp_ad_icon = Part<engine::UISprite>(r, "sp_ad_icon");
    sp_discount_icon = Part<engine::UISprite>(r, "sp_discount_icon");
    lb_ad_name = Part<engine::UILabel>(r, "lb_ad_name");
    lb_discount_name = Part<engine::UILabel>(r, "lb_discount_name");
    lb_discount_price = Part<engine::UILabel>(r, "lb_discount_price");
    lb_original_price = Part<engine::UILabel>(r, "lb_original_price");
    timeLeftGroup = r->FindInChildren("timeLeftGroup");
    lb_timeLeft = Part<engine::UILabel>(r, "lb_timeLeft");
    recruitResultGroupGo = r->FindInChildren("recruitResultGroup");
    // `inProgress` and `card` are searched for under the result group, not the whole view, so
    // without that group the bar, the tweens and the card all stay null.
    recruitInProgressGroup = recruitResultGroupGo ? recruitResultGroupGo->Find("inProgress") : nullptr;
    pb_recruiting =
        recruitInProgressGroup ? Part<engine::UIProgressBar>(recruitInProgressGroup, "pb_recruiting") : nullptr;
    if (recruitInProgressGroup) {
        std::vector<engine::TweenScale*> tweens;
        recruitInProgressGroup->GetComponentsInChildren(tweens, true);
        ts_recruitInProgress.assign(tweens.begin(), tweens.end());
    }
    if (engine::GameObject* card = recruitResultGroupGo ? recruitResultGroupGo->Find("card") : nullptr)
        recruitResult_ = card->GetComponent<recruitResult>();
}

// The flag makes the label localization a one-time step even if `Start` runs again.
void DiscountWrapper::Start() {
    if (localizationDone) return;
    localizationDone = true;
    LocalizeLabels(lb_localizations);
}

void DiscountWrapper::Init() {
    DiscountFrame* f = DiscountFrame::Instance;
    // The conditional yields a shared pointer of its own, not a reference into the frame, so the
    // offer stays alive through this call even if `currentInfo` is replaced. With no offer the
    // view is left as it was.
    const auto& info = f ? f->CurrentInfo() : nullptr;
    if (!info) return;
    if (info->type == 2) {
        Show(adGroup, true);
        Show(discountGroup, false);
        if (lb_ad_name) lb_ad_name->SetText(Text("resume_2"));
        if (lb_msg) lb_msg->SetText(Text("discountUI2"));
        Show(timeLeftGroup, true);
        return;
    }
    Show(adGroup, false);
    Show(discountGroup, true);
    Game* g = App::Instance() ? App::Game() : nullptr;
    IAPMgr* store = g ? g->PurchaseMgr() : nullptr;
    // The second id is the product sold and the first only supplies the price to compare with. For
    // offer 1002 the player buys 7017 while the price of 7007 appears as the original. A product
    // the store does not return leaves its widgets unchanged.
    auto sold = store ? store->GetPurchaseItemByItemId(info->iapItemId2) : nullptr;
    auto regular = store ? store->GetPurchaseItemByItemId(info->iapItemId1) : nullptr;
    if (sold) {
        if (lb_discount_name) lb_discount_name->SetText(Text(sold->itemName));
        if (lb_discount_price) lb_discount_price->SetText(sold->priceString);
        if (sp_discount_icon) sp_discount_icon->spriteName = sold->iconResName;
    }
    if (regular && lb_original_price) lb_original_price->SetText(regular->priceString);
    if (lb_msg) lb_msg->SetText(Text("discountUI1"));
}

// Everything a former run left behind is reset here: the card is hidden, the bar and the timer
// return to zero, and the tweens are rewound before playing. `Update` does the rest once
// `bRecruiting` is set.
void DiscountWrapper::ShowRecruitProgress() {
    Show(recruitResultGroupGo, true);
    Show(recruitInProgressGroup, true);
    if (recruitResult_) recruitResult_->gameObject()->SetActive(false);
    if (pb_recruiting) pb_recruiting->SetValue(0.0f);
    bRecruiting = true;
    recruitTime = 0.0f;
    for (auto& h : ts_recruitInProgress)
        if (auto* t = h.Get()) {
            t->ResetToBeginning();
            t->PlayForward();
        }
}

void DiscountWrapper::CloseRecruit() { Show(recruitResultGroupGo, false); }

// Only the larger unit is shown: 12 minutes 30 seconds gives 12 with the minute text, 45 seconds
// gives 45 with the second text, and a negative count gives 0 seconds.
std::string DiscountWrapper::TimeLeftText(int64_t ticks) {
    const engine::TimeSpan t(ticks < 0 ? 0 : ticks);
    if (t.Minutes() > 0) return std::to_string(t.Minutes()).append(Text("mf_minute"));
    return std::to_string(t.Seconds()).append(Text("mf_second"));
}

void DiscountWrapper::Update() {
    DiscountFrame* f = DiscountFrame::Instance;
    if (bRecruiting) {
        // Unscaled time keeps the bar moving at the same pace whatever the game's time scale. With
        // a duration of 3, 1.5 seconds give a value of 0.5, and a frame that overshoots to 3.2 is
        // capped at 1.
        recruitTime += engine::Time::unscaledDeltaTime;
        const float progress = recruitTime / recruitDuration;
        if (pb_recruiting) pb_recruiting->SetValue(progress < 1.0f ? progress : 1.0f);
        if (progress >= 1.0f) {
            // Cleared first so that this block runs once per recruit. The card is activated before
            // `Refresh`, and the person is read from the frame only now, so the id must still be
            // set when the bar fills.
            bRecruiting = false;
            Show(recruitInProgressGroup, false);
            if (recruitResult_) {
                recruitResult_->gameObject()->SetActive(true);
                if (f)
                    if (auto cfg = GameDesignHolder::Current().GetPeopleConfig(f->RecruitResultPeopleId()))
                        recruitResult_->Refresh(cfg, true, false);
            }
        }
        // The countdown waits while the bar is running.
        return;
    }
    // The text is rebuilt each frame, but only while the group is really visible, parents
    // included.
    if (f && lb_timeLeft && timeLeftGroup && timeLeftGroup->activeInHierarchy())
        lb_timeLeft->SetText(TimeLeftText(f->GetTimeLeft()));
}
