/*
 * Runs the review window between the company model and a view that it calls by function name.
 * Active resets the filters and subscribes to the company's review and food events, and DeActive
 * unsubscribes. User actions arrive as named messages in Handle, which updates the filter fields
 * and then asks the view to redraw. A token of -1 means there is no subscription.
 */
#include "screens/operations/ReviewFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/main/MainUIFrame.h"

#include <cmath>

namespace {
// Used for both registering and unregistering. Each name needs a matching branch in Handle, which
// silently ignores names it does not know.
const char* const kMsgs[] = {
    "CloseReviewMsg",     "ClickReviewFilterMsg", "HideReviewFilterMsg", "SelectReviewFilterItemMsg",
    "ClickReviewInfoMsg", "OnlyBadReviewMsg",     "ClickReviewCountMsg"};
GUIFrameMgr* Frames() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g ? g->GUIFrameMgr() : nullptr;
}
}  // namespace

ReviewFrame::ReviewFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    Instance = this;
    // Pairs of percent and addon in rising order: from 50 percent, each further 10 adds 5.
    rateEffects = {{50, 0}, {60, 5}, {70, 10}, {80, 15}, {90, 20}, {100, 25}};
}

ReviewFrame::~ReviewFrame() {
    // Instance may already point to a newer frame, which must not be cleared by an older one going
    // away.
    if (Instance == this) Instance = nullptr;
}

void ReviewFrame::Active() {
    GUIFrame::Active();
    routeFilter = 0;
    bOnlyBadReview = false;
    auto user = UserLookup::Current();
    if (!user) return;
    auto& c = user->Company();
    c.ClearNewReviewCount();
    // The token tests keep a second Active without a DeActive from subscribing twice, which would
    // run each handler twice per event.
    if (reviewToken < 0) reviewToken = c.OnReviewChange.Add([this] { OnReviewChange(); });
    if (foodToken < 0) foodToken = c.OnFoodStorageChange.Add([this](int32_t food) { OnFoodStorageChange(food); });
}

void ReviewFrame::DeActive() {
    GUIFrame::DeActive();
    auto user = UserLookup::Current();
    if (user) {
        auto& c = user->Company();
        if (reviewToken >= 0) c.OnReviewChange.Remove(reviewToken);
        if (foodToken >= 0) c.OnFoodStorageChange.Remove(foodToken);
    }
    // Reset even when there is no user to unsubscribe from, so that the next Active subscribes
    // again.
    reviewToken = foodToken = -1;
    Game* g = App::Instance() ? App::Game() : nullptr;
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    // On closing, guide 52008 starts only if 52005 is done, 52008 is not, and the city detail has
    // not been entered. The user is tested again because the block above tolerates a missing one.
    if (guide && user && guide->IsGuideDone(52005) && !guide->IsGuideDone(52008) && !user->viewUser->bCityDetailEntered)
        guide->ActiveGuides(52008);
}

void ReviewFrame::OnReviewChange() {
    if (!active) return;
    // Reviews that arrive while the window is open count as seen, so the new-review counter is
    // cleared at once.
    if (auto user = UserLookup::Current()) user->Company().ClearNewReviewCount();
    CallWapperFunction("RefreshReview", engine::Variant(false));
}

void ReviewFrame::OnFoodStorageChange(int32_t) {
    // The food id is not needed, since any storage change refreshes the whole food view; on other
    // pages the event is skipped.
    if (active && startPageIndex == 1) CallWapperFunction("RefreshFoodStorage");
}

void ReviewFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void ReviewFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void ReviewFrame::Handle(const std::string& n, GUIMsg& msg) {
    // Null when the message is of another type; a filter selection then falls back to 0, the value
    // Active also sets.
    auto* q = dynamic_cast<QuickParamMsg*>(&msg);
    if (n == "CloseReviewMsg") {
        if (Frames()) Frames()->DeActive(id);
        MainUIFrame::Check2ShowAirDrop();
    } else if (n == "ClickReviewFilterMsg") {
        CallWapperFunction("ShowFilters");
    } else if (n == "HideReviewFilterMsg") {
        CallWapperFunction("HideFilters");
    } else if (n == "SelectReviewFilterItemMsg") {
        routeFilter = q ? q->_int : 0;
        CallWapperFunction("RefreshReview", engine::Variant(true));
        CallWapperFunction("HideFilters");
    } else if (n == "ClickReviewInfoMsg") {
        UIUtil::ShowNPCDialog(1106, 0, nullptr, 0, true);
    } else if (n == "OnlyBadReviewMsg") {
        // The flag flips before the view calls, so both run with the new value.
        bOnlyBadReview = !bOnlyBadReview;
        CallWapperFunction("RefreshOnlyBad");
        CallWapperFunction("RefreshReview", engine::Variant(true));
    } else if (n == "ClickReviewCountMsg") {
        auto user = UserLookup::Current();
        if (!user) return;
        const auto& c = user->Company();
        // Rounded down, so a rate of 0.876 is shown as 87.
        const int32_t rate = static_cast<int32_t>(std::floor(c.GoodReviewRate() * 100.0f));
        UIUtil::ShowNPCDialog(ModelContext::Format(StringResMgr::Current().GetMutiText("reviewAddonExplain"),
                                                   {std::to_string(rate), std::to_string(c.TicketAddByRate())}),
                              0, nullptr, 0, true);
    }
}
