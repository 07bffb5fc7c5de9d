/*
 * Shows one day's money record at a time, with paging, a tip for a clicked line and a spoken
 * comment. Start and the paging buttons go through RefreshPageBtns, which clamps the page index
 * kept in DailyInfoFrame, sets the buttons and then calls Refresh to draw the record. Refresh
 * writes the booked figures first and, for the current day, replaces some of them with estimates.
 * ClickItem works apart from this and only moves, fills or hides the tip. Each of these steps
 * gives up quietly when the frame, the user or the tip it needs is absent.
 */
#include "screens/activity/DailyInfoWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "gui/TyperEffect.h"
#include "gui/UIUtil.h"
#include "model/DailyInfo.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "online/HttpHandler.h"
#include "screens/activity/DailyInfoFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"

#include <algorithm>

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
void SetText(const engine::Handle<engine::UILabel>& l, const std::string& text) {
    if (engine::UILabel* label = l.Get()) label->SetText(text);
}
// The tween is reset before it plays, so one that has already finished runs again from its
// beginning.
void Replay(const engine::Handle<engine::UITweener>& t) {
    if (engine::UITweener* tw = t.Get()) {
        tw->ResetToBeginning();
        tw->PlayForward();
    }
}
void Show(const engine::Handle<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Keep these names in step with the operations exposed in the constructor.
constexpr std::string_view kDailyInfoWrapperOperations[] = {
    "RefreshPageBtns",
    "ClickItem",
};
}  // namespace
const ViewNames DailyInfoWrapper::kNames{kDailyInfoWrapperOperations, {}};

DailyInfoWrapper::DailyInfoWrapper() {
    ExposeOperation("RefreshPageBtns", [this](const engine::Variant& v) { RefreshPageBtns(v.AsInt()); });
    ExposeOperation("ClickItem", [this](const engine::Variant& v) { ClickItem(v.AsInt()); });
}

void DailyInfoWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    // Pairs each label handle with its property key, so a new label needs one entry here besides
    // its field.
    const std::pair<engine::Handle<engine::UILabel>*, const char*> labels[] = {
        {&lb_date, "lb_date"},
        {&lb_income_ticket, "lb_income_ticket"},
        {&lb_income_adv, "lb_income_adv"},
        {&lb_income_shop, "lb_income_shop"},
        {&lb_income_offline, "lb_income_offline"},
        {&lb_income_others, "lb_income_others"},
        {&lb_income_invest, "lb_income_invest"},
        {&lb_cost_wage, "lb_cost_wage"},
        {&lb_cost_construction, "lb_cost_construction"},
        {&lb_cost_route, "lb_cost_route"},
        {&lb_cost_invest, "lb_cost_invest"},
        {&lb_cost_fuel, "lb_cost_fuel"},
        {&lb_cost_food, "lb_cost_food"},
        {&lb_profit, "lb_profit"},
        {&lb_tip, "lb_tip"},
        {&lb_dialog, "lb_dialog"},
        {&lb_fuelPrice, "lb_fuelPrice"},
    };
    for (const auto& [h, key] : labels) *h = p.Get<engine::UILabel>(key);
    ts_profit = p.Get<engine::UITweener>("ts_profit");
    ts_tip = p.Get<engine::UITweener>("ts_tip");
    ts_dialog = p.Get<engine::UITweener>("ts_dialog");
    ts_maid = p.Get<engine::UITweener>("ts_maid");
    // Emptied first so that reading the properties again does not add the same masks twice.
    ts_allMasks.clear();
    if (const engine::PropertyValue* v = p.Raw("ts_allMasks"))
        for (const auto& item : v->items)
            ts_allMasks.emplace_back(dynamic_cast<engine::UITweener*>(p.ResolveComponent(
                item, [](engine::Component* c) { return dynamic_cast<engine::UITweener*>(c) != nullptr; })));
    tipGroup = p.GetObject("tipGroup");
    prev = p.GetObject("prev");
    next = p.GetObject("next");
    fuelPriceGroup = p.GetObject("fuelPriceGroup");
    dialogTyper = p.Get<TyperEffect>("dialogTyper");
}

void DailyInfoWrapper::Start() {
    localization.Apply();
    // A step of 0 keeps the page, but still clamps it, sets the buttons and draws the record.
    RefreshPageBtns(0);
}

void DailyInfoWrapper::RefreshPageBtns(int32_t step) {
    DailyInfoFrame* frame = DailyInfoFrame::Instance;
    auto user = UserLookup::Current();
    if (!frame || !user) return;
    // An open tip belongs to a line of the page being left, so it is hidden before the page
    // changes.
    Show(tipGroup, false);
    const int32_t count = user->viewUser->dailyInfos.Count();
    int32_t i = frame->currentPageIdx + step;
    // Keeps the index inside the records: with 5 of them, page 4 and a step of 1 give 5, which
    // becomes 4. With no records the upper limit is max(-1, 0), so the index is 0 and not
    // negative.
    i = i < 0 ? 0 : std::min(i, std::max(count - 1, 0));
    // Both buttons are shown first and then hidden at the ends. With one record or none, both
    // conditions hold and neither button stays.
    Show(prev, true);
    Show(next, true);
    if (i == 0) Show(next, false);
    if (i >= count - 1) Show(prev, false);
    frame->currentPageIdx = i;
    Refresh();
}

// The order of the tests decides: large spending is remarked on before profit, so a day with 1500
// for a route upgrade and 2000 for construction gives "dailyInfo_6". The limits are strict, so a
// cost of exactly 1000 does not count. A profit of 0 falls in the loss case, 5000 gives
// "dailyInfo_1" and 5001 gives "dailyInfo_2".
std::string DailyInfoWrapper::CommentKey(const DailyInfo& d) {
    const int32_t profit = d.Profit();
    if (d.cost_routeUpgrade > 1000) return "dailyInfo_6";
    if (d.cost_newRoute > 1000) return "dailyInfo_5";
    if (d.cost_construction > 1000) return "dailyInfo_4";
    if (d.cost_invest > 1000) return "dailyInfo_3";
    if (profit <= 0) return "dailyInfo_7";
    if (profit <= 5000) return "dailyInfo_1";
    return "dailyInfo_2";
}

void DailyInfoWrapper::Refresh() {
    DailyInfoFrame* frame = DailyInfoFrame::Instance;
    auto user = UserLookup::Current();
    if (!frame || !user) return;
    const auto& days = user->viewUser->dailyInfos;
    // With no records the index is 0 and the count is 0, so the method ends here and the labels
    // keep their text.
    if (frame->currentPageIdx < 0 || frame->currentPageIdx >= days.Count()) return;
    const std::shared_ptr<DailyInfo> d = days[frame->currentPageIdx];
    if (!d) return;
    SetText(lb_date, UIUtil::GetDateTimeString(d->year, d->month, d->day));
    SetText(lb_income_ticket, std::to_string(d->income_ticket));
    SetText(lb_income_adv, std::to_string(d->income_adv));
    SetText(lb_income_shop, std::to_string(d->income_shop));
    SetText(lb_income_offline, std::to_string(d->income_offline));
    SetText(lb_income_others, std::to_string(d->income_others));
    SetText(lb_income_invest, std::to_string(d->income_invest));
    SetText(lb_cost_wage, std::to_string(d->cost_wage));
    SetText(lb_cost_construction, std::to_string(d->cost_construction));
    // One operand is widened to 64 bits so that the sum of the two route costs cannot overflow 32
    // bits.
    SetText(lb_cost_route, std::to_string(static_cast<int64_t>(d->cost_newRoute) + d->cost_routeUpgrade));
    SetText(lb_cost_invest, std::to_string(d->cost_invest));
    SetText(lb_cost_fuel, std::to_string(d->cost_fuel));
    SetText(lb_cost_food, std::to_string(d->cost_others));
    SetText(lb_profit, std::to_string(d->Profit()));
    for (const auto& t : ts_allMasks) Replay(t);
    SetText(lb_fuelPrice, HttpHandler::FormatText(Text("fuelPrice"), std::to_string(d->fuelPrice)));
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    // Without a clock no record counts as the current day, and the booked figures stay.
    const bool today =
        clock && d->year == clock->WorldYear() && d->month == clock->WorldMonth() && d->day == clock->WorldDay();
    if (today) {
        // The current day: the wages and fuel the coming day change will book.
        const PBViewCompany& company = *user->viewUser->myCompany;
        // These amounts are not in the record yet, so they are also taken off the profit shown: a
        // profit of 900 with wages of 200 and fuel of 100 reads 600. The record itself is not
        // changed.
        const int64_t w = company.EstimatedSalay(), f = company.EstimatedFuelCost();
        const std::string estimate = Text("estimate1");
        SetText(lb_cost_wage, std::to_string(w) + estimate);
        SetText(lb_cost_fuel, std::to_string(f) + estimate);
        SetText(lb_profit, std::to_string(d->Profit() - w - f) + estimate);
        commentKey = "dailyInfo_0";
    } else {
        commentKey = CommentKey(*d);
    }
    // Without a typing effect the comment is put into the label at once.
    if (TyperEffect* typer = dialogTyper.Get()) typer->ShowText(Text(commentKey), nullptr);
    else SetText(lb_dialog, Text(commentKey));
    Replay(ts_profit);
    Replay(ts_dialog);
    Replay(ts_maid);
}

// Code 0 closes the tip. Codes 1 to 5 stand for income lines and 11 to 16 for cost lines, and the
// same number picks the tip's text, so 12 leads to "tipDailyInfo_12".
void DailyInfoWrapper::ClickItem(int32_t code) {
    engine::GameObject* tip = tipGroup.Get();
    if (!tip) return;
    if (code == 0) {
        tip->SetActive(false);
        return;
    }
    const std::pair<int32_t, engine::Handle<engine::UILabel>*> lines[] = {
        {1, &lb_income_ticket}, {2, &lb_income_adv}, {3, &lb_income_shop},        {4, &lb_income_offline},
        {5, &lb_income_others}, {11, &lb_cost_wage}, {12, &lb_cost_construction}, {13, &lb_cost_route},
        {14, &lb_cost_invest},  {15, &lb_cost_fuel}, {16, &lb_cost_food}};
    engine::UILabel* label = nullptr;
    for (const auto& [c, h] : lines)
        if (c == code) label = h->Get();
    // A click while the tip is open only closes it, even when it comes from another line; the next
    // click opens it at its own line.
    tip->SetActive(!tip->activeSelf());
    if (!tip->activeSelf()) return;
    if (!label) {
        tip->SetActive(false);  // a code without a line has no tip
        return;
    }
    engine::GameObject* parent = label->gameObject()->parent();
    engine::GameObject* grand = parent ? parent->parent() : nullptr;
    // The tip's place is the sum of the local positions of the label's parent and grandparent,
    // raised by 30. A parent at (10, -40) in a grandparent at (100, 200) puts the tip at (110,
    // 190).
    engine::Vector3 at(0.0f);
    if (parent) at = at + parent->transform()->localPosition();
    if (grand) at = at + grand->transform()->localPosition();
    at.y += 30.0f;
    tip->transform()->SetLocalPosition(at);
    SetText(lb_tip, Text("tipDailyInfo_" + std::to_string(code)));
    Replay(ts_tip);
}
