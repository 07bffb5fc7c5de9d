// Reviews written by the passengers of a returning flight.
#include "model/PBRoute.h"

#include "app/Logger.h"
#include "app/SysUtil.h"
#include "design/ObjectTypes.h"
#include "design/StringResMgr.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/LevelConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "model/DialogHooks.h"
#include "model/RulesHooks.h"
#include "model/RulesText.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace {
// The list must not be empty, since an element is read in every case; the callers below make sure
// of that with fixed entries or a fallback.
int32_t Uniform(const std::vector<int32_t>& v) {
    return v[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int32_t>(v.size())))];
}

std::string Format(const std::string& key, std::initializer_list<std::string> args) {
    std::string text = StringResMgr::Current().GetMutiText(key);
    int i = 0;
    for (const auto& a : args) {
        const std::string mark = std::string("{").append(std::to_string(i++)).append("}");
        // The search resumes behind the inserted text, so an argument that contains its own mark
        // cannot cause an endless loop.
        for (auto p = text.find(mark); p != std::string::npos; p = text.find(mark, p + a.size()))
            text.replace(p, mark.size(), a);
    }
    return text;
}
}  // namespace

// Turns a flight into at most three reviews. It first works out one chance for the whole flight,
// then for each review picks the tone and subject, fetches a row, and updates the route's counters
// and the review lists of the route and the user.
void PBRoute::GenerateReviews(PBFlight& flight, bool bRepair) {
    auto user = CurrentUserDataSys();
    const auto& design = GameDesignHolder::Current();
    const int32_t companyLevel = user ? user->GetPlayerLevel4FunctionalityOpen() : 0;
    auto levelRow = design.GetCompanyLevelConfig(companyLevel);
    const int32_t rival = levelRow ? levelRow->rivalService : 0;

    // Half the passengers, rounded up, write a review: 1 passenger gives 1, 3 give 2, and 5 or
    // more give 3.
    const int32_t count = std::min(static_cast<int32_t>(std::ceil(flight.passengerOnBoard * 0.5)), 3);
    const int32_t c = Satisfication() - rival;
    // Matching the rival gives 50. A low result gets ten more: a difference of -35 gives 15, while
    // -36 would give 14 and becomes 24.
    int32_t chance = c + 50 > 14 ? c + 50 : c + 60;

    bool shortage = false;
    // The loop stops at the first assigned food, so a shortage is charged once however many slots
    // are filled, and a route without food has no shortage. Needing 20 meals and providing 16
    // lowers the chance by 20.
    for (int32_t id : foodIds) {
        if (id == 0) continue;
        if (flight.bFoodNotEnough) {
            shortage = true;
            chance -= (flight.GetFoodCountNeeded() - flight.foodsProvided) * 5;
        }
        break;
    }

    // Cleared before the early return, so a flight without passengers does not keep the previous
    // flight's count.
    newReviewCount = 0;
    if (count <= 0) return;
    if (bRepair) chance -= 50;
    // The floor comes after all deductions, because food and repair together can push the chance
    // below zero.
    chance = std::max(chance, 0);

    const int32_t maxReview = GameConfig::routeMaxReview;
    for (int32_t i = 0; i < count; ++i) {
        bool good = SysUtil::Dice(chance);
        int32_t subject = 0;
        if (bRepair) {
            subject = ObjectType::Pilot;
            good = false;
            // The message belongs to the flight, so only the first pass of the loop sends it.
            if (i == 0)
                RulesHooks::Dialogs().AddScrollMsg(Format("flightLandingDanger", {Name(), flight.name.str()}), 1);
        }
        // Runs after the repair case and overrides its subject: with both, the review is about the
        // meal, though both messages are sent.
        if (shortage) {
            subject = ObjectType::InFlightMeal;
            good = false;
            if (i == 0) {
                std::string foodName;
                if (user)
                    for (int32_t id : foodIds) {
                        // Looks for the first assigned food that is out of stock. If storage still
                        // holds some of each, the name in the message stays empty.
                        if (id <= 0 || user->Company().GetFoodCount(id) != 0) continue;
                        if (auto food = design.GetFoodById(id)) {
                            foodName = food->Name();
                            break;
                        }
                    }
                RulesHooks::Dialogs().AddScrollMsg(Format("flightNoFood", {Name(), flight.name.str(), foodName}), 1);
            }
        }
        std::shared_ptr<ReviewConfig> row;
        bool writtenGood = false;
        // Up to company level 3 the row comes from the good reviews whatever the roll was, even
        // after a repair or shortage; the subject forced above is kept.
        if (good || companyLevel <= 3) {
            if (subject == 0) subject = GetRandomGoodObjectV2(true);
            const int32_t level = GetConfigLevel(subject);
            row = design.GetRandomGoodReview(subject, level);
            if (!row) Logger::LogError(fmt::format("ReviewCfg is null！ {} lv {}", subject, level));
            writtenGood = true;
        } else {
            if (subject == 0) subject = GetRandomGoodObjectV2(false);
            const int32_t level = GetConfigLevel(subject);
            // A shortage asks for level 0, because the value GetConfigLevel gives for meals is the
            // id of an assigned food.
            row = shortage ? design.GetRandomBadReview(subject, 0) : design.GetRandomBadReview(subject, level);
        }
        if (row) {
            // The counters follow the kind of row that was fetched, not the roll, since the two
            // differ at low company levels.
            if (writtenGood) {
                // At the limit the total stands still and only the good count moves, so new
                // reviews still shift the rate. With a limit of 100 and 60 good, a bad review
                // leaves 59 of 100.
                if (totalReviewCount < maxReview) {
                    ++totalReviewCount;
                    ++goodReviewCount;
                } else {
                    goodReviewCount = std::min(goodReviewCount + 1, maxReview);
                }
            } else {
                if (totalReviewCount < maxReview) ++totalReviewCount;
                else goodReviewCount = std::max(goodReviewCount - 1, 0);
            }
            const int32_t passenger = RulesText::GetReviewPassengerIdx();
            // reviews and reviewPassenger are parallel lists: the same index describes one review,
            // so both must be extended together. The user's three lists follow the same rule.
            reviews.Add(row->id);
            reviewPassenger.Add(passenger);
            if (user) {
                user->flightReviews.Add(row->id);
                user->flghtReviewPassengers.Add(passenger);
                user->flightReviewRoutes.Add(type);
            }
            ++newReviewCount;
        }
        // Drops the oldest entry from both lists to keep them aligned. The counters are not
        // reduced, as they have their own limit.
        while (reviews.Count() > maxReview) {
            reviews.RemoveAt(0);
            if (!reviewPassenger.empty()) reviewPassenger.RemoveAt(0);
        }
    }
    engine::Log::Info("### new reviews for {}", Name());
    if (user) user->Company().RefreshGoodReviewRate();
}

// Compares each subject with the rival's reference for the company level and draws among those
// strictly above it, or strictly below for a bad review. With a reference of 3, level 4 is good, 2
// is bad and 3 is neither.
int32_t PBRoute::GetRandomGoodObjectV2(bool bGood) const {
    static const std::vector<int32_t> kAll{ObjectType::Aeroplane, ObjectType::Seats,        ObjectType::Pilot,
                                           ObjectType::Hostess,   ObjectType::InFlightMeal, ObjectType::Entertainment};
    auto user = CurrentUserDataSys();
    auto row = GameDesignHolder::Current().GetCompanyLevelConfig(user ? user->GetPlayerLevel4FunctionalityOpen() : 0);
    // Without a level row (a company before its first level-up) there are no
    // reference values: every subject is a candidate.
    if (!row) return Uniform(kAll);
    auto pilotNow = CurrentPilot();
    auto hostessNow = CurrentHostress();
    std::vector<int32_t> candidates;
    const auto& refs = row->rivalServiceLevels;
    for (std::size_t i = 0; i < refs.size() && i < 6; ++i) {
        int32_t value = 0;
        switch (i) {
            case 0: value = airplaneLevel; break;
            case 1: value = seatLeve; break;
            case 2:
                // Leaves this subject out and moves on to the next reference; with nobody on duty
                // there is no level to compare.
                if (!pilotNow) continue;
                value = pilotNow->level;
                break;
            case 3:
                if (!hostessNow) continue;
                value = hostessNow->level;
                break;
            case 4: value = SatisficationFromFoods(); break;
            default: value = entertainmentLevel; break;
        }
        if (bGood ? value > refs[i] : value < refs[i])
            candidates.push_back(ObjectType::Aeroplane + static_cast<int32_t>(i));
    }
    // The fallback list is not filtered, so it can pick the pilot or hostess even when none is on
    // duty.
    return Uniform(candidates.empty() ? kAll : candidates);
}

// The first two entries are unconditional, so the draw has something to choose from even on a bare
// route.
int32_t PBRoute::GetRandomConfigType() const {
    std::vector<int32_t> types{ObjectType::Aeroplane, ObjectType::Seats};
    if (CurrentPilot()) types.push_back(ObjectType::Pilot);
    if (CurrentHostress()) types.push_back(ObjectType::Hostess);
    bool food = false;
    for (int32_t id : foodIds) food = food || id > 0;
    if (food) types.push_back(ObjectType::InFlightMeal);
    if (entertainmentLevel > 0) types.push_back(ObjectType::Entertainment);
    return Uniform(types);
}

int32_t PBRoute::GetRandomGoodObject(bool bGood) const {
    auto p = CurrentPilot();
    auto h = CurrentHostress();
    const int32_t s = airplaneLevel + seatLeve + entertainmentLevel + (p ? p->level : 0) + (h ? h->level : 0);
    // The sum is divided by five even when a crew member is absent and counts as 0. A sum of 17
    // gives 3, so level 4 passes as good and level 3 as bad.
    const int32_t b = static_cast<int32_t>(static_cast<float>(s) / 5.0f);
    auto pass = [&](int32_t level) { return bGood ? level > b : level <= b; };
    std::vector<int32_t> c;
    if (pass(seatLeve)) c.push_back(ObjectType::Seats);
    if (pass(airplaneLevel)) c.push_back(ObjectType::Aeroplane);
    if (h && pass(h->level)) c.push_back(ObjectType::Hostess);
    if (p && pass(p->level)) c.push_back(ObjectType::Pilot);
    if (pass(airplaneLevel)) c.push_back(ObjectType::Aeroplane);
    if (pass(entertainmentLevel)) c.push_back(ObjectType::Entertainment);
    if (c.empty()) return GetRandomConfigType();
    // A short list is padded with two random subjects, so the result need not meet the level test.
    if (c.size() <= 2) {
        c.push_back(GetRandomConfigType());
        c.push_back(GetRandomConfigType());
    }
    return Uniform(c);
}
