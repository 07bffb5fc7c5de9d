// The company's view of its routes' reviews.
#include "model/PBViewCompany.h"

#include "design/StringResMgr.h"

// Totals the review counters kept on the routes and turns them into a rate, a grade text and a
// ticket bonus. GoodReviewRate feeds the other two, and RefreshGoodReviewRate stores it in a field
// and then tells the listeners.
int32_t PBViewCompany::GoodReviewCount() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->goodReviewCount;
    return n;
}

int32_t PBViewCompany::AllReviewCount() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->totalReviewCount;
    return n;
}

int32_t PBViewCompany::AllNewReviewCount() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r) n += r->newReviewCount;
    return n;
}

void PBViewCompany::ClearNewReviewCount() {
    for (auto& r : allRoutes)
        if (r) r->newReviewCount = 0;
}

// A route counts once, however many of pilot, hostess and activated flights it lacks.
int32_t PBViewCompany::AllNonfunctionalRouteCount() const {
    int32_t n = 0;
    for (const auto& r : allRoutes)
        if (r && (!r->CurrentPilot() || !r->CurrentHostress() || r->ActivatedFlightCount() == 0)) ++n;
    return n;
}

float PBViewCompany::GoodReviewRate() const {
    const int32_t all = AllReviewCount();
    // Under ten reviews the rate is held at 0, which also rules out a division by zero.
    if (all < 10) return 0.0f;
    return static_cast<float>(GoodReviewCount()) / static_cast<float>(all);
}

std::string PBViewCompany::GoodReviewRateStr() const {
    const float r = GoodReviewRate();
    std::string key;
    // The count is tested again because a rate of 0 alone can't tell too few reviews from none
    // good.
    if (AllReviewCount() < 10) key = "reviewType_1";
    // A rate of exactly 0 over ten or more reviews is the lowest grade.
    else if (r <= 0.35f) key = "reviewType_2";
    else if (r <= 0.45f) key = "reviewType_3";
    else if (r < 0.55f) key = "reviewType_4";
    else if (r < 0.65f) key = "reviewType_5";
    else if (r < 0.75f) key = "reviewType_6";
    else if (r < 0.85f) key = "reviewType_7";
    else key = "reviewType_8";
    return StringResMgr::Current().GetMutiText(key);
}

int32_t PBViewCompany::TicketAddByRate() const {
    const float r = GoodReviewRate();
    if (!(r > 0.5f)) return 0;
    const int32_t p = static_cast<int32_t>(r * 100.0f);
    // Integer division gives steps of ten points: 0.78 gives 10, 0.55 gives 0 and 1.0 gives 25.
    return 5 * ((p - 50) / 10);
}

void PBViewCompany::RefreshGoodReviewRate() {
    currentGoodReviewRate = GoodReviewRate();
    OnReviewChange.Raise();
}
