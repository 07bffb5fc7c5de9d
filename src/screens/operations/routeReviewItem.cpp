/*
 * Shows one route on a review page: crew, plane, seats, entertainment, food, satisfaction and
 * ticket price. Awake finds the widgets and has to run before Initialize, which stores the route
 * and fills everything in. After that RefreshFoodCount rewrites just the stock labels of the same
 * route, and OnClick opens a price breakdown worked out at that moment, which HidePriceDetail
 * closes. These later calls read the stored route and do nothing useful without one.
 */
#include "screens/operations/routeReviewItem.h"

#include "assets/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "design/PeopleConfig.h"
#include "design/RouteConfig.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/UserLookup.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/TweenAlpha.h"

#include <algorithm>
#include <cmath>

namespace {
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
engine::Color ToColor(const GameConfig::RGBA& c) { return {c.r, c.g, c.b, c.a}; }
constexpr int32_t kPlane = 12001, kSeat = 12002, kEntertainment = 12006;

// An employee without a design row is treated like an empty post: no portrait, the missing mark
// on, a white background and no stars. For a level of 3, stars 0, 1 and 2 are shown and the rest
// hidden.
void ShowCrew(const std::shared_ptr<PBViewEmployee>& e, engine::UISprite* avatar, engine::UISprite* bg,
              engine::GameObject* missing, const std::vector<engine::Handle<engine::UISprite>>& stars) {
    auto cfg = e ? e->Cfg() : nullptr;
    if (avatar) avatar->gameObject()->SetActive(cfg != nullptr);
    ViewFind::Show(missing, cfg == nullptr);
    if (cfg) ViewFind::SetSprite(avatar, cfg->SpriteName());
    if (bg) bg->color = cfg ? ToColor(cfg->QualityColor()) : engine::Color::White();
    // A non-null cfg implies a non-null e, so testing cfg first is what allows e->level to be
    // read.
    for (size_t i = 0; i < stars.size(); ++i)
        if (auto* s = stars[i].Get()) s->gameObject()->SetActive(cfg && static_cast<int32_t>(i) < e->level);
}
}  // namespace

routeReviewItem::routeReviewItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    ExposeOperation("HidePriceDetail", [this](const engine::Variant&) { HidePriceDetail(); });
}

void routeReviewItem::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    lb_name = Get<engine::UILabel>(go, "lb_name");
    lb_plane = Get<engine::UILabel>(go, "sp_plane/lb_plane");
    sp_plane = Get<engine::UISprite>(go, "sp_plane");
    sp_pilotBg = Get<engine::UISprite>(go, "pilot");
    sp_pilot = Get<engine::UISprite>(go, "pilot/sp_avatar");
    noPilot = ViewFind::Obj(go, "pilot/noPilot");
    sp_hostressBg = Get<engine::UISprite>(go, "hostress");
    sp_hostress = Get<engine::UISprite>(go, "hostress/sp_avatar");
    noHostress = ViewFind::Obj(go, "hostress/noHostress");
    lb_hostressEffect = Get<engine::UILabel>(go, "hostress/lb_effect");
    sp_seat = Get<engine::UISprite>(go, "sp_seat");
    lb_seat = Get<engine::UILabel>(go, "sp_seat/lb_seat");
    sp_entertainment = Get<engine::UISprite>(go, "sp_entertainment");
    lb_entertainment = Get<engine::UILabel>(go, "lb_entertainment");
    lb_satisfaction = Get<engine::UILabel>(go, "lb_satisfaction");
    lb_rate = Get<engine::UILabel>(go, "lb_rate");
    lb_ticket = Get<engine::UILabel>(go, "lb_ticket");
    rateUpMark = ViewFind::Obj(go, "rateUpMark");
    priceDetailGroup = ViewFind::Obj(go, "priceDetail");
    sp_priceDetailBg = Get<engine::UISprite>(go, "priceDetail");
    ta_priceDetail = Get<engine::TweenAlpha>(go, "priceDetail");
    // An entry is added even when a widget is not found. Code further down indexes the food and
    // price lists by fixed numbers without checking their size, so their lengths of 3 and 5 must
    // match those loops.
    for (int i = 0; i < 6; ++i) {
        pilotStars.emplace_back(Get<engine::UISprite>(go, "pilot/stars/star" + std::to_string(i)));
        hostressStars.emplace_back(Get<engine::UISprite>(go, "hostress/stars/star" + std::to_string(i)));
    }
    for (int i = 0; i < 3; ++i) {
        const std::string f = "food" + std::to_string(i);
        sp_foods.emplace_back(Get<engine::UISprite>(go, f + "/sp_food"));
        lb_foodEffects.emplace_back(Get<engine::UILabel>(go, f + "/lb_effect"));
        lb_foodStocks.emplace_back(Get<engine::UILabel>(go, f + "/lb_stock"));
    }
    for (int i = 0; i < 5; ++i)
        lb_prices.emplace_back(Get<engine::UILabel>(go, "priceDetail/lb_price" + std::to_string(i)));
    ViewFind::Show(priceDetailGroup, false);
}

void routeReviewItem::Initialize(std::shared_ptr<PBRoute> route) {
    // Stored before the null test, so passing null also detaches the item from its previous route,
    // while the widgets keep their old content.
    routeInfo = std::move(route);
    if (!routeInfo) return;
    auto user = UserLookup::Current();
    const auto& design = GameDesignHolder::Current();
    const PBRoute& r = *routeInfo;
    ViewFind::SetText(lb_name.Get(), r.Name());
    ShowCrew(r.CurrentPilot(), sp_pilot.Get(), sp_pilotBg.Get(), noPilot.Get(), pilotStars);
    auto hostess = r.CurrentHostress();
    ShowCrew(hostess, sp_hostress.Get(), sp_hostressBg.Get(), noHostress.Get(), hostressStars);
    // The label is emptied when there is no hostess, because the item may have shown another
    // route's bonus before.
    ViewFind::SetText(
        lb_hostressEffect.Get(),
        hostess && hostess->Cfg() ? std::string("+").append(std::to_string(hostess->Charm())) : std::string());
    if (auto plane = design.GetObjectLevelConfig(kPlane, r.airplaneLevel)) {
        ViewFind::SetSprite(sp_plane.Get(), plane->SpriteName());
        ViewFind::SetText(lb_plane.Get(), plane->Name());
    }
    if (auto seat = design.GetObjectLevelConfig(kSeat, r.seatLeve)) {
        ViewFind::SetSprite(sp_seat.Get(), seat->SpriteName());
        ViewFind::SetText(lb_seat.Get(), std::string("+").append(std::to_string(seat->ServiceValue())));
    }
    // Unlike the plane and seat above, which keep their widgets untouched when no row is found, a
    // missing entertainment row hides the sprite and empties the label.
    if (auto fun = design.GetObjectLevelConfig(kEntertainment, r.entertainmentLevel)) {
        if (auto* s = sp_entertainment.Get()) s->gameObject()->SetActive(true);
        ViewFind::SetSprite(sp_entertainment.Get(), fun->SpriteName());
        ViewFind::SetText(lb_entertainment.Get(), std::string("+").append(std::to_string(fun->ServiceValue())));
    } else {
        if (auto* s = sp_entertainment.Get()) s->gameObject()->SetActive(false);
        ViewFind::SetText(lb_entertainment.Get(), "");
    }
    for (int i = 0; i < 3; ++i) {
        // Slots past the end of the list count as food 0. With one food on the route, slots 1 and
        // 2 take the branch for an empty slot and read "none".
        const int32_t food = i < static_cast<int32_t>(r.foodIds.size()) ? r.foodIds[i] : 0;
        auto cfg = food > 0 ? design.GetFoodById(food) : nullptr;
        auto* sprite = sp_foods[i].Get();
        if (!cfg) {
            ViewFind::SetText(lb_foodEffects[i].Get(), "");
            if (sprite) sprite->gameObject()->SetActive(false);
            ViewFind::SetText(lb_foodStocks[i].Get(), Text("none"));
            continue;
        }
        ViewFind::SetText(lb_foodEffects[i].Get(),
                          std::string("+").append(std::to_string(r.SatisficationFromFoods(food))));
        if (sprite) {
            sprite->gameObject()->SetActive(true);
            sprite->spriteName = cfg->SpriteName();
        }
        // Without a user the stock counts as 0 and so appears in the warning colour, as "X0".
        const int32_t stock = user ? user->Company().GetFoodCount(food) : 0;
        ViewFind::SetText(lb_foodStocks[i].Get(),
                          (stock <= 0 ? "[a00000]" : GameConfig::commonTextColorCode) + "X" + std::to_string(stock));
    }
    const int32_t addByRate = user ? user->Company().TicketAddByRate() : 0;
    ViewFind::SetText(lb_satisfaction.Get(), GameConfig::highLightColorCode + std::to_string(r.Satisfication()));
    // Rounded down, so a rate of 0.876 shows as 87%.
    ViewFind::SetText(lb_rate.Get(),
                      GameConfig::highLightColorCode +
                          std::to_string(static_cast<int32_t>(std::floor(r.GoodReviewRate() * 100.0f))) + "%");
    // The bracket joins both extras: with 10 from the rate and 5 from the route's extra, it reads
    // "(+15)".
    ViewFind::SetText(lb_ticket.Get(),
                      GameConfig::highLightColorCode + std::to_string(r.TicketPrice()) + "(+" +
                          std::to_string(addByRate + r.TicketAddonExtra()) + ")");
    // The mark depends on the route's own extra alone; the part that comes from the company's rate
    // does not switch it on.
    ViewFind::Show(rateUpMark, r.TicketAddonExtra() > 0);
}

// A stock run out while the page shows is greyed, not red.
void routeReviewItem::RefreshFoodCount() {
    auto user = UserLookup::Current();
    if (!routeInfo || !user) return;
    const auto& design = GameDesignHolder::Current();
    // The bound of 3 keeps the index within the stock labels if a route lists more foods.
    for (int i = 0; i < 3 && i < static_cast<int32_t>(routeInfo->foodIds.size()); ++i) {
        const int32_t food = routeInfo->foodIds[i];
        // Empty slots and unknown foods are skipped, so the "none" that Initialize wrote stays.
        if (food <= 0 || !design.GetFoodById(food)) continue;
        const int32_t stock = user->Company().GetFoodCount(food);
        ViewFind::SetText(lb_foodStocks[i].Get(),
                          (stock <= 0 ? "[2a2a2a]" : GameConfig::commonTextColorCode) + "X" + std::to_string(stock));
    }
}

void routeReviewItem::OnClick() {
    auto* g = priceDetailGroup.Get();
    auto user = UserLookup::Current();
    // A click while the breakdown is open is ignored, so its tween does not restart; closing goes
    // through HidePriceDetail.
    if (!g || g->activeSelf() || !routeInfo || !user) return;
    g->SetActive(true);
    if (auto* t = ta_priceDetail.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    auto cfg = GameDesignHolder::Current().GetRouteConfig(routeInfo->type);
    // A route type without a design row is shown with a base price of 0.
    const int32_t base = cfg ? cfg->baseTicketPrice : 0;
    const std::string lines[4] = {
        ModelContext::Format(Text("tktPrice_1"), {std::to_string(base)}),
        ModelContext::Format(Text("tktPrice_2"), {std::to_string(routeInfo->TicketAddon())}),
        ModelContext::Format(Text("tktPrice_3"), {std::to_string(user->Company().TicketAddByRate())}),
        ModelContext::Format(Text("tktPrice_4"), {std::to_string(routeInfo->TicketAddonExtra())})};
    // Length of the longest of the four lines, with a minimum of 10 so that short texts still get
    // a panel of 90.
    size_t m = 10;
    for (int i = 0; i < 4; ++i) {
        ViewFind::SetText(lb_prices[i].Get(), lines[i]);
        // Colour codes take no room on screen, so they are stripped before measuring.
        m = std::max(m, engine::UILabel::StripSymbols(lines[i]).size());
    }
    std::string raise;
    // The raise applies to base price plus add-on, rounded down: 100 + 21 at a coefficient of 0.25
    // is 30.25, shown as 30. When no raise is running the string stays empty, which clears the
    // fifth line left from an earlier opening.
    if (user->IsRaisingPrice())
        raise = ModelContext::Format(
            Text("tktPrice_5"),
            {std::to_string(static_cast<int32_t>(
                std::floor(GameConfig::priceRaiseCoef * static_cast<float>(base + routeInfo->TicketAddon()))))});
    ViewFind::SetText(lb_prices[4].Get(), raise);
    // The breakdown only grows.
    const int32_t size = static_cast<int32_t>(9 * m);
    // A longest line of 24 characters gives 9 * 24 = 216. A background of 180 grows to that and
    // the labels are widened with it; one already at 216 or more leaves both as they are.
    if (auto* bg = sp_priceDetailBg.Get(); bg && bg->height() < size) {
        bg->SetHeight(size);
        for (auto& l : lb_prices)
            if (auto* lb = l.Get()) lb->SetWidth(size);
    }
}

void routeReviewItem::HidePriceDetail() { ViewFind::Show(priceDetailGroup, false); }
