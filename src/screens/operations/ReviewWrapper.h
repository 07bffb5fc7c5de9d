/*
 * Declares the review screen's view: widget handles found in Awake, and flags that let a page be
 * shown again without being rebuilt. The public methods are the way in, and ShowPage,
 * RefreshHeader and BuildRoutePage are the steps they share.
 */
#pragma once
// The view of the review screen: the review page (rate header, add-on ladder,
// the newest reviews, the route filter) and the route page.
#include "gui/ViewNames.h"
#include "screens/operations/PageTabs.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class TweenColor;
class TweenPosition;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
class UIWidget;
}  // namespace engine
class ReviewItem;
class routeReviewItem;

// One row of the rate ladder.
struct reviewRateEffect {
    engine::Handle<engine::UILabel> lb_percent, lb_addon;
    engine::Handle<engine::UIWidget> widget;
};

class ReviewWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    ReviewWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;

    void RefreshReview(bool force);
    void RefreshOnlyBad();
    void ShowFilters();
    void HideFilters();
    void RefreshFoodStorage();
    void ResetPage();
    void ChangePage(int32_t page);

    std::vector<engine::Handle<engine::GameObject>> pages;
    PageTabs tabs;
    int32_t openType = 0;
    engine::Handle<engine::UILabel> lb_rate, lb_count, lb_addon, lb_service, lb_rivalService;
    engine::Handle<engine::UIGrid> reviewGrid, routeGrid;
    // Entry k shows the k-th matching review, counted from the end of the user's lists; a forced
    // refresh empties it along with the grid.
    std::vector<engine::Handle<ReviewItem>> reviewList;
    // Set by the first RefreshReview that has a user, a grid and a frame.
    bool reviewListMade = false;
    engine::Handle<engine::GameObject> filterBtn, filterGroup, selectedRouteGroup;
    engine::Handle<engine::UISprite> sp_filterBg, sp_progress;
    // True once the filter entries exist, so ShowFilters does not add them twice.
    bool filterAdded = false;
    engine::Handle<engine::UILabel> lb_selectedRoute, lb_selectedRate, lb_selectedCount;
    engine::Handle<engine::TweenScale> ts_selectedRoute;
    engine::Handle<engine::TweenPosition> tp_onlyBad;
    engine::Handle<engine::TweenColor> tc_onlyBad;
    // The three visible ladder rows; RefreshHeader chooses which of the frame's rate rows they
    // show.
    std::vector<reviewRateEffect> effects;
    engine::Handle<engine::UILabel> lb_routePageRival, lb_routePageRate;
    // True once the route rows exist; RefreshFoodStorage does nothing before that.
    bool routeInitialized = false;
    std::vector<engine::Handle<routeReviewItem>> routeReviewItems;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;

private:
    void ShowPage(int32_t idx);
    void RefreshHeader();
    void BuildRoutePage();
};
