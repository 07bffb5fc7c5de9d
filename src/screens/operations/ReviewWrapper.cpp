/*
 * Fills the two pages of the review screen from the current user's company and from the filter
 * state held by ReviewFrame. Awake looks up the widgets, Start hands the tabs the page the frame
 * remembers, and a tab press or the exposed ChangePage leads through ShowPage to RefreshReview or
 * BuildRoutePage. RefreshReview walks the reviews from the end of the user's lists, then redraws
 * the rate header, the selected route's summary and the only-bad switch. Route rows and filter
 * entries are built once and kept, while review rows are reused between calls unless a rebuild is
 * forced.
 */
#include "screens/operations/ReviewWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/RouteConfig.h"
#include "design/ReviewConfig.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "screens/operations/ReviewFrame.h"
#include "screens/operations/ReviewItem.h"
#include "screens/operations/ViewFind.h"
#include "screens/operations/routeReviewItem.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

#include <cmath>

namespace {
const engine::Color kTabOn{0.2941f, 0.4078f, 0.8823f, 1.0f};
const engine::Color kTabOff{0.2186f, 0.3186f, 0.7358f, 1.0f};
// RefreshReview multiplies this by the number of routes, so the limit is on the total and a single
// busy route may fill more than 30 of it.
constexpr int32_t kRouteMaxReview = 30;
// Entries in the first filter column; index 16 starts the second.
constexpr int32_t kFilterColumn = 16;
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
ReviewFrame* Frame() { return ReviewFrame::Instance; }
// Rounds down, so a rate of 0.999 shows as 99 and a full ladder bar needs a full rate.
int32_t RatePercent(const PBViewCompany& c) { return static_cast<int32_t>(std::floor(c.GoodReviewRate() * 100.0f)); }
// Its first row at the top of the scroll area.
void PlaceAtTop(engine::UIGrid* grid) {
    auto* parent = grid->gameObject()->parent();
    auto* panel = parent ? parent->GetComponent<engine::UIPanel>() : nullptr;
    // Other pivots are left where they are, as the height below is worked out for a grid that
    // grows down from its first row.
    if (panel && (grid->pivot == engine::UIPivot::Top || grid->pivot == engine::UIPivot::TopLeft)) {
        const auto clip = panel->baseClipRegion;
        auto pos = grid->transform()->localPosition();
        // Half the clip height above clip.y, less half a cell and a margin of 15: with clip.y 0, a
        // height of 600 and cells of 100 the grid sits at 300 - 50 - 15 = 235.
        pos.y = clip.y + (clip.height / 2.0f - grid->cellHeight / 2.0f) - 15.0f;
        grid->transform()->SetLocalPosition(pos);
    }
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Has to stay in step with the names passed to ExposeOperation in the constructor.
constexpr std::string_view kReviewWrapperOperations[] = {
    "RefreshReview", "RefreshOnlyBad", "ShowFilters", "HideFilters", "RefreshFoodStorage", "ResetPage", "ChangePage",
};
// The paths Awake looks up, apart from the ladder's row0 to row2, which it builds from an index.
constexpr std::string_view kReviewWrapperWidgets[] = {
    "page0/header/lb_rate",
    "page0/header/lb_count",
    "page0/header/lb_addon",
    "page0/header/lb_service",
    "page0/header/lb_rivalService",
    "page0/header/ladder/sp_progress",
    "page0/scroll/grid",
    "page0/btn_filter",
    "page0/filterGroup",
    "page0/filterGroup/bg",
    "page0/selectedRoute",
    "page0/selectedRoute/lb_route",
    "page0/selectedRoute/lb_rate",
    "page0/selectedRoute/lb_count",
    "page0/selectedRoute/btn_onlyBad/knob",
    "page1/scroll/grid",
    "page1/lb_rival",
    "page1/lb_rate",
};
}  // namespace
const ViewNames ReviewWrapper::kNames{kReviewWrapperOperations, kReviewWrapperWidgets};

// RefreshReview reads its argument as the force flag and ChangePage as the page index; the other
// operations ignore what they are given.
ReviewWrapper::ReviewWrapper() {
    ExposeOperation("RefreshReview", [this](const engine::Variant& v) { RefreshReview(v.AsBool()); });
    ExposeOperation("RefreshOnlyBad", [this](const engine::Variant&) { RefreshOnlyBad(); });
    ExposeOperation("ShowFilters", [this](const engine::Variant&) { ShowFilters(); });
    ExposeOperation("HideFilters", [this](const engine::Variant&) { HideFilters(); });
    ExposeOperation("RefreshFoodStorage", [this](const engine::Variant&) { RefreshFoodStorage(); });
    ExposeOperation("ResetPage", [this](const engine::Variant&) { ResetPage(); });
    ExposeOperation("ChangePage", [this](const engine::Variant& v) { ChangePage(v.AsInt()); });
}

void ReviewWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

// Resolves the widgets by path, then hides the filter group and the selected-route group until
// something asks for them. The ladder rows are appended to effects, so this is meant to run once.
void ReviewWrapper::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    // A tab press goes through ChangePage like the exposed operation, so openType and the frame's
    // start page follow it too.
    tabs.Bind(go, 2, kTabOn, kTabOff, [this](int32_t idx) { ChangePage(idx); });
    pages = PageTabs::FindPages(go, 2);
    lb_rate = Get<engine::UILabel>(go, "page0/header/lb_rate");
    lb_count = Get<engine::UILabel>(go, "page0/header/lb_count");
    lb_addon = Get<engine::UILabel>(go, "page0/header/lb_addon");
    lb_service = Get<engine::UILabel>(go, "page0/header/lb_service");
    lb_rivalService = Get<engine::UILabel>(go, "page0/header/lb_rivalService");
    sp_progress = Get<engine::UISprite>(go, "page0/header/ladder/sp_progress");
    for (int i = 0; i < 3; ++i) {
        const std::string row = "page0/header/ladder/row" + std::to_string(i);
        effects.push_back({Get<engine::UILabel>(go, row + "/lb_percent"), Get<engine::UILabel>(go, row + "/lb_addon"),
                           Get<engine::UIWidget>(go, row)});
    }
    reviewGrid = Get<engine::UIGrid>(go, "page0/scroll/grid");
    filterBtn = ViewFind::Obj(go, "page0/btn_filter");
    filterGroup = ViewFind::Obj(go, "page0/filterGroup");
    sp_filterBg = Get<engine::UISprite>(go, "page0/filterGroup/bg");
    selectedRouteGroup = ViewFind::Obj(go, "page0/selectedRoute");
    lb_selectedRoute = Get<engine::UILabel>(go, "page0/selectedRoute/lb_route");
    lb_selectedRate = Get<engine::UILabel>(go, "page0/selectedRoute/lb_rate");
    lb_selectedCount = Get<engine::UILabel>(go, "page0/selectedRoute/lb_count");
    ts_selectedRoute = Get<engine::TweenScale>(go, "page0/selectedRoute");
    tp_onlyBad = Get<engine::TweenPosition>(go, "page0/selectedRoute/btn_onlyBad/knob");
    tc_onlyBad = Get<engine::TweenColor>(go, "page0/selectedRoute/btn_onlyBad/knob");
    routeGrid = Get<engine::UIGrid>(go, "page1/scroll/grid");
    lb_routePageRival = Get<engine::UILabel>(go, "page1/lb_rival");
    lb_routePageRate = Get<engine::UILabel>(go, "page1/lb_rate");
    ViewFind::Show(filterGroup, false);
    ViewFind::Show(selectedRouteGroup, false);
}

void ReviewWrapper::Start() {
    LocalizeLabels(lb_localizations);
    tabs.Init(Frame() ? Frame()->startPageIndex : 0);
}

// An index other than 0 means the route page. The review page is refreshed without force, so its
// rows survive a change of tabs.
void ReviewWrapper::ShowPage(int32_t idx) {
    PageTabs::ShowOnly(pages, idx);
    if (idx == 0) RefreshReview(false);
    else BuildRoutePage();
}

void ReviewWrapper::ResetPage() {
    openType = 0;
    tabs.Reset(0);
}

// The page is stored in the frame as well, so a view started later opens on it through Start.
void ReviewWrapper::ChangePage(int32_t page) {
    openType = page;
    if (Frame()) Frame()->startPageIndex = page;
    ShowPage(page);
}

// Brings the rows in line with the user's reviews and the frame's filter. Without force, row k is
// refilled with the k-th match and rows are added past the end; surplus rows go away only in the
// forced rebuild, so narrowing the filter needs it. When user, grid or frame is missing, nothing
// but the filter button changes.
void ReviewWrapper::RefreshReview(bool force) {
    ViewFind::Show(filterBtn, true);
    auto user = UserLookup::Current();
    auto* grid = reviewGrid.Get();
    ReviewFrame* f = Frame();
    if (!user || !grid || !f) return;
    // The first call always rebuilds, which clears children already in the grid that reviewList
    // does not know of.
    if (!reviewListMade) {
        reviewListMade = true;
        force = true;
    }
    if (force) {
        grid->SetEnabled(false);
        // The loop below ends because DestroyImmediate takes each child away at once; a deferred
        // destroy would leave childCount unchanged.
        auto* g = grid->gameObject();
        while (g->childCount() > 0) engine::Object::DestroyImmediate(g->GetChild(g->childCount() - 1));
        grid->Reposition();
        // The scroll back at its start: the panel's offset and the grid's parent at 0.
        if (auto* parent = g->parent()) {
            if (auto* panel = parent->GetComponent<engine::UIPanel>()) panel->clipOffset = engine::Vector2(0.0f);
            auto pos = g->transform()->localPosition();
            pos.y = 0.0f;
            g->transform()->SetLocalPosition(pos);
        }
        // These handles belonged to the destroyed rows; with the list empty, the loop below makes
        // new rows instead of refreshing old ones.
        reviewList.clear();
    }
    const auto& ids = user->flightReviews;
    const auto& routes = user->flightReviewRoutes;
    const auto& avatars = user->flghtReviewPassengers;
    // The three lists are parallel, one entry per review, and the shortest length keeps an index
    // valid in all of them.
    const int32_t count = std::min({ids.Count(), routes.Count(), avatars.Count()});
    // With 100 reviews and 2 routes this is 100 - 2 * 30 = 40, so indexes 99 down to 40 are looked
    // at; with 10 reviews it stays at 0. The window is cut before the filter is applied.
    const int32_t lowest = std::max(count - user->Company().allRoutes.Count() * kRouteMaxReview, 0);
    const auto& design = GameDesignHolder::Current();
    size_t shown = 0;
    bool added = false;
    for (int32_t i = count - 1; i >= lowest; --i) {
        const int32_t route = routes[i];
        if (f->routeFilter != 0) {
            if (route != f->routeFilter) continue;
            auto cfg = design.GetReviewConfig(ids[i]);
            // Inside the route test, so the only-bad switch has no effect on the unfiltered list.
            // A review without a config is kept, as its good mark cannot be read.
            if (f->bOnlyBadReview && cfg && cfg->bGood) continue;
        }
        if (shown < reviewList.size()) {
            // The default delay of -1 spares reused rows the staggered fade of new ones.
            if (auto* item = reviewList[shown].Get()) item->Refresh(ids[i], avatars[i], route);
        } else {
            engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/reviewItem", grid->gameObject());
            auto* item = go ? go->GetComponent<ReviewItem>() : nullptr;
            if (item) {
                go->transform()->SetLocalScale(engine::Vector3(1.0f));
                // The delay grows by 0.2 for each child in the grid: 0.6 with three children, 1.0
                // with five.
                item->Refresh(ids[i], avatars[i], route, 0.2f * static_cast<float>(grid->gameObject()->childCount()));
                reviewList.emplace_back(item);
                added = true;
            }
        }
        ++shown;
    }
    // Reused rows keep their places, so a new layout is needed only when rows were added. The grid
    // itself is placed before Reposition arranges its children.
    if (added) {
        grid->SetEnabled(false);
        if (grid->arrangement == engine::UIGrid::Arrangement::Vertical) PlaceAtTop(grid);
        grid->SetEnabled(true);
        grid->Reposition();
    }
    RefreshHeader();
    const bool filtered = f->routeFilter > 0;
    ViewFind::Show(selectedRouteGroup, filtered);
    if (!filtered) return;
    if (auto r = user->GetRoute(f->routeFilter)) {
        auto cfg = design.GetRouteConfig(r->type);
        ViewFind::SetText(lb_selectedRoute.Get(), cfg ? cfg->Name() : std::string());
        ViewFind::SetText(lb_selectedCount.Get(), std::to_string(r->goodReviewCount));
        ViewFind::SetText(lb_selectedRate.Get(),
                          std::to_string(static_cast<int32_t>(std::floor(r->GoodReviewRate() * 100.0f))) + "%");
    }
    // Rewound first, so the scale tween plays in full on later refreshes too.
    if (auto* t = ts_selectedRoute.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
    RefreshOnlyBad();
}

// Writes the company-wide figures, which do not depend on the filter, then shows three of the
// frame's rate rows as the ladder. Bands run from 0 to 5, so it needs six rows and leaves the
// header untouched with fewer.
void ReviewWrapper::RefreshHeader() {
    auto user = UserLookup::Current();
    ReviewFrame* f = Frame();
    if (!user || !f || f->rateEffects.size() < 6) return;
    const auto& c = user->Company();
    const int32_t rate = RatePercent(c);
    const std::string& hi = GameConfig::highLightColorCode;
    ViewFind::SetText(lb_rate.Get(),
                      Text("positiveReviewRate") + hi + std::to_string(rate) + "[-]% " + c.GoodReviewRateStr());
    ViewFind::SetText(
        lb_count.Get(),
        ModelContext::Format(Text("reviewGoodCount"),
                             {hi + std::to_string(c.GoodReviewCount()) + "[-]", hi + std::to_string(rate) + "[-]"}));
    ViewFind::SetText(lb_addon.Get(), Text("ticketPriceAddon") + hi + std::to_string(c.TicketAddByRate()) + "[-]");
    ViewFind::SetText(
        lb_service.Get(),
        GameConfig::commonTextColorCode + Text("averageService") + hi + std::to_string(c.AverageService()));
    ViewFind::SetText(
        lb_rivalService.Get(),
        GameConfig::commonTextColorCode + Text("rivalAverageService") + hi + std::to_string(c.AverageServiceOfRival()));
    const auto& rows = f->rateEffects;
    // The band is the row whose percent the rate has reached while the next is still ahead. If the
    // rows stood at 50, 60, 70, 80, 90 and 100, a rate of 75 would give band 2; a rate under the
    // first row leaves -1.
    int32_t band = -1;
    if (rate >= 100) band = 5;
    else
        for (int32_t i = 0; i < 5; ++i)
            if (rows[i].percent <= rate && rate < rows[i + 1].percent) band = i;
    // Keeps the band's row in the middle where it can. Band 2 shows rows 1 to 3 with the second
    // lit, band 0 shows rows 0 to 2 with the first lit, and band 5 shows rows 3 to 5 with the last
    // lit, so first + 2 stays within six rows. Band -1 shows the first three with none lit.
    const int32_t first = band <= 0 ? 0 : band == 5 ? 3 : band - 1;
    const int32_t current = band == 0 ? 0 : band == 5 ? 2 : band > 0 ? 1 : -1;
    for (int32_t i = 0; i < 3 && i < static_cast<int32_t>(effects.size()); ++i) {
        const auto& row = rows[first + i];
        ViewFind::SetText(effects[i].lb_percent.Get(), std::to_string(row.percent) + "%");
        ViewFind::SetText(effects[i].lb_addon.Get(), std::string("+").append(std::to_string(row.addon)));
        if (auto* w = effects[i].widget.Get()) w->SetAlpha(i == current ? 1.0f : 0.7f);
    }
    // The full width of 700 spans 20 points from the first visible row: a rate of 80 with that row
    // at 70 gives 10 / 20 * 700 = 350. The bar is empty at 50 or below.
    int32_t width = 0;
    if (rate >= 100) width = 700;
    else if (rate > 50) width = static_cast<int32_t>(static_cast<float>(rate - rows[first].percent) / 20.0f * 700.0f);
    if (auto* bar = sp_progress.Get()) bar->SetWidth(width);
}

// Moves and colours the switch knob together. Play gets the opposite of the flag, true while the
// switch is off; a missing frame counts as off.
void ReviewWrapper::RefreshOnlyBad() {
    const bool on = Frame() && Frame()->bOnlyBadReview;
    for (engine::UITweener* t :
         {static_cast<engine::UITweener*>(tp_onlyBad.Get()), static_cast<engine::UITweener*>(tc_onlyBad.Get())})
        if (t) t->Play(!on);
}

// The first call with a user and a group fills the list, and later calls just show it, so the
// entries are those of the routes at that time. filterAdded is set after the checks, which lets an
// early call without a user be made good by the next.
void ReviewWrapper::ShowFilters() {
    ViewFind::Show(filterGroup, true);
    auto user = UserLookup::Current();
    if (filterAdded || !user || !filterGroup.Get()) return;
    filterAdded = true;
    const auto& routes = user->Company().allRoutes;
    const int32_t n = routes.Count();
    if (auto* bg = sp_filterBg.Get()) {
        if (n <= kFilterColumn) {
            // 40 for each route and 60 for the ALL entry and the edges: five routes give 260.
            bg->SetHeight(n * 40 + 60);
        } else {
            bg->SetHeight(660);
            bg->SetWidth(490);
        }
    }
    const auto& design = GameDesignHolder::Current();
    // Runs one past the last route: index n has no route and becomes ALL with id 0, the value
    // RefreshReview takes as no filter.
    for (int32_t i = 0; i <= n; ++i) {
        engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/reviewFilterItem", filterGroup.Get());
        if (!go) continue;
        const float x = i < kFilterColumn ? -135.0f : -350.0f;
        // 610 lines the second column up with the first: index 0 sits at -30, and index 16 at 610
        // - 640 = -30 as well.
        const float y = i < kFilterColumn ? -30.0f - 40.0f * i : 610.0f - 40.0f * i;
        go->transform()->SetLocalPosition(engine::Vector3(x, y, 0.0f));
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->SetName("filter_" + std::to_string(i));
        int32_t routeId = 0;
        std::string name = "ALL";
        if (i < n && routes[i]) {
            routeId = routes[i]->type;
            auto cfg = design.GetRouteConfig(routeId);
            name = cfg ? cfg->Name() : std::string();
        }
        ViewFind::SetText(ViewFind::Get<engine::UILabel>(go, "Label"), name);
        if (auto* q = go->GetComponent<QuickIntMsgItem>()) q->msgData = routeId;
    }
}

void ReviewWrapper::HideFilters() { ViewFind::Show(filterGroup, false); }

// Until the route page has been built there are no rows to update.
void ReviewWrapper::RefreshFoodStorage() {
    if (!routeInitialized) return;
    for (auto& h : routeReviewItems)
        if (auto* r = h.Get()) r->RefreshFoodCount();
}

// Updates the two labels on each visit but makes the route rows once; routeInitialized is not
// cleared here, so the rows stay those of the first build.
void ReviewWrapper::BuildRoutePage() {
    ViewFind::Show(filterBtn, false);
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& c = user->Company();
    const std::string& hi = GameConfig::highLightColorCode;
    ViewFind::SetText(
        lb_routePageRival.Get(),
        GameConfig::commonTextColorCode + Text("rivalAverageService") + hi + std::to_string(c.AverageServiceOfRival()));
    ViewFind::SetText(lb_routePageRate.Get(),
                      GameConfig::commonTextColorCode + Text("wholeGoodRate") + hi + std::to_string(RatePercent(c)));
    auto* grid = routeGrid.Get();
    if (routeInitialized || !grid) return;
    routeInitialized = true;
    auto* g = grid->gameObject();
    while (g->childCount() > 0) engine::Object::DestroyImmediate(g->GetChild(g->childCount() - 1));
    routeReviewItems.clear();
    for (const auto& r : c.allRoutes) {
        engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/routeReviewItem", g);
        auto* item = go ? go->GetComponent<routeReviewItem>() : nullptr;
        // A template that cannot be made or lacks the component costs its own row, not the rest of
        // the page.
        if (!item) continue;
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->SetName("route_" + std::to_string(g->childCount()));
        item->Initialize(r);
        routeReviewItems.emplace_back(item);
    }
    PlaceAtTop(grid);
    if (auto* panel = g->parent() ? g->parent()->GetComponent<engine::UIPanel>() : nullptr)
        panel->clipOffset = engine::Vector2(0.0f);
    grid->SetEnabled(true);
    grid->Reposition();
}
