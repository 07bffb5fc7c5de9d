/*
 * Drives the speed-up dialog from the job's remaining time. Awake finds the widgets by name;
 * Initialized stores the callbacks and the job kind, writes the texts that stay fixed and sets
 * bInitialized. From then on Update runs Refresh until the dialog starts closing, so the clock,
 * the diamond price and the choice of buttons follow the current user's data. Each button hands
 * its callback to Press.
 */
#include "gui/speedUpWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "gui/UIUtil.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "gui/GuiOnlineServices.h"
#include "gui/widgets/priceInfo.h"
#include "gui/ViewParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <fmt/format.h>

namespace {
// Below half an hour an advert would finish the job anyway: only the diamonds are offered.
constexpr int64_t kOneButtonBelow = 1800;

// Gives null when either the child or its component is missing, so the widgets found this way are
// checked before use.
template <class C>
C* Part(engine::GameObject* root, const char* name) {
    engine::GameObject* go = root->FindInChildren(name);
    return go ? go->GetComponent<C>() : nullptr;
}
std::string T(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
void SetLabel(engine::UILabel* l, const std::string& text) {
    if (l) l->SetText(text);
}
// Refresh runs on every update, so SetActive is called only when the state really changes.
void Show(engine::GameObject* go, bool show) {
    if (go && go->activeSelf() != show) go->SetActive(show);
}
void ShowPrice(priceInfo* p, bool show) {
    if (p) Show(p->gameObject(), show);
}
}  // namespace

speedUpWrapper::speedUpWrapper() {
    ExposeOperation("OnConfirm", [this](const engine::Variant&) { OnConfirm(); });
    ExposeOperation("OnDouble", [this](const engine::Variant&) { OnDouble(); });
    ExposeOperation("OnClose", [this](const engine::Variant&) { OnClose(); });
}

void speedUpWrapper::Awake() {
    engine::GameObject* root = gameObject();
    viewparts::LocalizeLabels(root);
    lb_Caption = Part<engine::UILabel>(root, "lb_Caption");
    lb_Message = Part<engine::UILabel>(root, "lb_Message");
    oneBtnGroup = root->FindInChildren("oneBtnGroup");
    twoBtnGroup = root->FindInChildren("twoBtnGroup");
    lb_byAd = Part<engine::UILabel>(root, "lb_byAd");
    lb_byMana = Part<engine::UILabel>(root, "lb_byMana");
    lb_byMana4OneBtn = Part<engine::UILabel>(root, "lb_byMana4OneBtn");
    price_mana = Part<priceInfo>(root, "price_mana");
    price_byAd = Part<priceInfo>(root, "price_byAd");
    price_mana4OneBtn = Part<priceInfo>(root, "price_mana4OneBtn");
    lb_timeLeft = Part<engine::UILabel>(root, "lb_timeLeft");
    lb_percent = Part<engine::UILabel>(root, "lb_percent");
    sp_progress = Part<engine::UISprite>(root, "sp_progress");
    useSaveTimeCard = root->FindInChildren("useSaveTimeCard");
    useSaveTimeCard4OneBtn = root->FindInChildren("useSaveTimeCard4OneBtn");
}

void speedUpWrapper::Initialized(int32_t cat, Callback onConfirm, Callback onDouble) {
    auto ds_user = UserLookup::Current();
    proccessAd = std::move(onConfirm);
    proccessDiamond = std::move(onDouble);
    // Has to be set before Refresh below, because TimeLeft reads it.
    category = cat;
    const std::string color = GameConfig::commonTextColorCode;
    // Stays empty for kind 4, without a user, or when the route or food is not found; the detail
    // text is then formatted with an empty name.
    std::string name;
    if (ds_user) {
        const PBViewCompany& c = ds_user->Company();
        const auto& design = GameDesignHolder::Current();
        if (cat == 1) {
            if (auto cfg = design.GetRouteConfig(c.newRouteId)) name = cfg->Name();
        } else if (cat == 2) {
            if (auto cfg = design.GetFoodById(c.newFoodId)) name = cfg->Name();
        } else if (cat == 3) {
            if (auto r = ds_user->GetRoute(c.routeInRepair)) name = r->Name();
        }
    }
    if (cat >= 1 && cat <= 4) {
        // Kind 2 takes its texts from the keys speedUp_2 and speedUpDetail_2.
        const std::string k = std::to_string(cat);
        SetLabel(lb_Caption, T("speedUp_" + k));
        SetLabel(lb_Message, color + ModelContext::Format(T("speedUpDetail_" + k), {name}));
    } else {
        // An unknown kind clears only the message; the caption is left as it was.
        SetLabel(lb_Message, "");
    }
    SetLabel(lb_byAd, T("speedUpByAdv"));
    SetLabel(lb_byMana, T("speedUpByMana"));
    SetLabel(lb_byMana4OneBtn, T("speedUpByMana"));
    // Fills in the time and prices right away, without waiting for the first Update.
    Refresh();
    bInitialized = true;
    GuiOnlineServices::Get().LoadRewardAdvert("speedUp");
}

void speedUpWrapper::OnClose() {
    // The empty callback lets closing go through Press like the other buttons while neither
    // payment callback runs.
    Callback none;
    Press(none);
}

int64_t speedUpWrapper::TimeLeft() const {
    auto ds_user = UserLookup::Current();
    return ds_user ? ds_user->SpeedUpTimeLeft(category) : 0;
}

void speedUpWrapper::Refresh() {
    auto ds_user = UserLookup::Current();
    if (!ds_user) return;
    const int64_t s = TimeLeft();
    // Hours within the day; a job that ran out counts up without sign.
    const int64_t shown = (s < 0 ? -s : s) % 86400;
    SetLabel(lb_timeLeft,
             T("timeLeft") + fmt::format("{:02}:{:02}:{:02}", shown / 3600, (shown % 3600) / 60, shown % 60));
    // The price is worked out from the signed, unwrapped time, not from the value on the clock.
    const int32_t diamonds = PBViewCompany::SpeedUpDiamond(s);
    if (price_mana) price_mana->SetTextAside(diamonds, 1, true);
    if (price_byAd) price_byAd->SetTextAside(GameConfig::manaCost4Speedup, 1, true);
    // At exactly 1800 seconds the groups are left alone; at 1799 the single button takes over. The
    // switch goes one way, as nothing here shows the two-button group again.
    if (s < kOneButtonBelow) {
        Show(twoBtnGroup, false);
        Show(oneBtnGroup, true);
        if (price_mana4OneBtn) price_mana4OneBtn->SetTextAside(diamonds, 1, true);
    }
    // Holding a card swaps a price for the card mark: the advert price in the two-button group,
    // the diamond price in the one-button group.
    const int32_t cards = ds_user->viewUser ? ds_user->viewUser->saveTimeCard : 0;
    // Tested after the switch above, so that the group now on show is the one updated.
    if (twoBtnGroup && twoBtnGroup->activeSelf()) {
        ShowPrice(price_byAd, cards == 0);
        Show(useSaveTimeCard, cards > 0);
    } else {
        ShowPrice(price_mana4OneBtn, cards == 0);
        Show(useSaveTimeCard4OneBtn, cards > 0);
    }
}

void speedUpWrapper::Update() {
    if (bInitialized && !bClosing) Refresh();
}
