/*
 * Answers the const queries of GameDesignHolder from the indexes built at load, without changing
 * them. Lookups by id go through FindIn for maps or a first-match scan for lists, and give null
 * when nothing fits. Random picks narrow down the rows where needed and then choose by way of
 * Draw, which takes its numbers from the shared engine generator. Because that generator is
 * shared, the number and order of draws in a method affect later random results.
 */
#include "design/DesignRuntime.h"
#include "design/DesignText.h"
#include "design/GameDesignHolder.h"
#include "engine/core/Random.h"

namespace {

template <class R>
std::shared_ptr<R> FindIn(const IntMap<std::shared_ptr<R>>& map, int32_t id) {
    const auto* p = map.Find(id);
    return p ? *p : nullptr;
}

// The first row of a list with the id.
template <class R>
std::shared_ptr<R> FirstWithId(const std::vector<std::shared_ptr<R>>& list, int32_t id) {
    for (const auto& r : list)
        if (r->id == id) return r;
    return nullptr;
}

// The first row, across a map of lists in map order, that `match` accepts.
template <class R, class Match>
std::shared_ptr<R> FirstInLists(const IntMap<std::vector<std::shared_ptr<R>>>& lists, Match match) {
    for (const auto& [key, rows] : lists)
        for (const auto& r : rows)
            if (match(*r)) return r;
    return nullptr;
}

// A uniform draw from 0 to n - 1; 0 when n is 0.
int32_t Draw(int32_t n) { return n <= 0 ? 0 : engine::Random::Shared().Range(0, n); }

template <class R>
std::shared_ptr<R> Pick(const std::vector<std::shared_ptr<R>>& list) {
    // Needed because Draw(0) answers 0, which is no valid position in an empty list.
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(Draw(static_cast<int32_t>(list.size())))];
}

// Method 2: grade A; method 1: grade B plus one drawn A; method 0: grade C plus one drawn B.
// Without a row of the extra grade the base candidates stand alone.
template <class R>
std::shared_ptr<R> PickRecruit(int32_t method, const std::vector<std::shared_ptr<R>>& c,
                               const std::vector<std::shared_ptr<R>>& b, const std::vector<std::shared_ptr<R>>& a) {
    if (method == 2) return Pick(a);
    // Any method other than 1 or 2 lands on grade C with one B, not just 0.
    const auto& base = method == 1 ? b : c;
    const auto& extra = method == 1 ? a : b;
    // A copy, since base is the holder's own list and the added row must not stay in it.
    std::vector<std::shared_ptr<R>> candidates = base;
    if (!extra.empty()) {
        auto added = extra[static_cast<std::size_t>(Draw(static_cast<int32_t>(extra.size())))];
        // The position has no effect on the odds, as Pick is uniform over the result. With 4 rows
        // of B and 3 of A, method 1 gives 5 candidates, so an A comes up 1 time in 5 and each
        // single A 1 time in 15. An empty base gives position 0, which is still valid for insert.
        const int32_t at = Draw(static_cast<int32_t>(base.size()));
        candidates.insert(candidates.begin() + at, added);
    }
    return Pick(candidates);
}

}  // namespace

using H = GameDesignHolder;

H::Ptr<CityConfig> H::GetCityById(int32_t id) const { return FindIn(allCityDic, id); }
H::Ptr<FoodConfig> H::GetFoodById(int32_t id) const { return FindIn(allFoodDic, id); }
H::Ptr<RouteConfig> H::GetRouteConfig(int32_t id) const { return FindIn(allRouteDic, id); }

H::Ptr<RouteConfig> H::GetRouteConfigByIdx(int32_t idx) const {
    if (idx < 0 || idx >= static_cast<int32_t>(allRouteList.size())) return nullptr;
    return allRouteList[static_cast<std::size_t>(idx)];
}

H::Ptr<AirPlaneConfig> H::GetPlaneConfig(int32_t id) const { return FindIn(allPlanesDic, id); }
H::Ptr<ObjectConfig> H::GetObjectConfig(int32_t id) const { return FindIn(allObjectsDic, id); }
H::Ptr<PeopleConfig> H::GetPeopleConfig(int32_t id) const { return FindIn(peopleConfDic, id); }
H::Ptr<LevelConfig> H::GetCompanyLevelConfig(int32_t level) const { return FindIn(allComplayLevels, level); }
H::Ptr<PBScenarioConf> H::GetScenarioCfg(int32_t id) const { return FindIn(allScenarioDic, id); }

H::Ptr<ObjectLevelConfig> H::GetObjectLevelConfig(int32_t id, int32_t level) const {
    const auto* levels = allObjectLevelsDic.Find(id);
    if (!levels) return nullptr;
    for (const auto& r : *levels)
        if (r->level == level) return r;
    return nullptr;
}

// The id here is the level row's own, which is not a key of the map, so the lists of all objects
// are searched.
H::Ptr<ObjectLevelConfig> H::GetObjectLevelConfigById(int32_t id) const {
    return FirstInLists(allObjectLevelsDic, [&](const ObjectLevelConfig& r) { return r.id == id; });
}

H::Ptr<SkillConfig> H::GetSkillConfig(int32_t type, int32_t level) const {
    // The type test is needed because the search visits the lists of all types.
    return FirstInLists(skillConfDic, [&](const SkillConfig& r) { return r.type == type && r.level == level; });
}

H::Ptr<SkillConfig> H::GetSkillConfig(int32_t id) const {
    return FirstInLists(skillConfDic, [&](const SkillConfig& r) { return r.id == id; });
}

H::Ptr<MainTaskConfig> H::GetMainTaskConfig(int32_t id) const { return FirstWithId(mainTasks, id); }
H::Ptr<DailyTaskConfig> H::GetDailyTask(int32_t id) const { return FirstWithId(dailyTasks, id); }
// Loaded reviews are split between a good and a bad map, so a search by id goes to the raw table
// instead. Cfg is null until a load has set it.
H::Ptr<ReviewConfig> H::GetReviewConfig(int32_t id) const { return Cfg ? FirstWithId(Cfg->allReviews, id) : nullptr; }
H::Ptr<NPCDialog> H::GetNPCDialog(int32_t id) const { return Cfg ? FirstWithId(Cfg->allNPCDialog, id) : nullptr; }

// Unlock rows are found by their row id, which the tables keep equal to the function id.
H::Ptr<UnlockConfig> H::GetFunctionUnlock(int32_t functionId) const { return FirstWithId(unlocks, functionId); }

int32_t H::GetFunctionUnlockLevel(int32_t functionId) const {
    auto r = GetFunctionUnlock(functionId);
    return r ? r->level : -1;
}

H::Ptr<RouteConfig> H::GetRouteConfigByCity(int32_t cityId) const {
    for (const auto& [id, r] : allRouteDic)
        if (r->endCity == cityId) return r;
    return nullptr;
}

H::Ptr<FoodConfig> H::GetCityFood(int32_t cityId) const {
    for (const auto& [id, r] : allFoodDic)
        if (r->effectCity == cityId) return r;
    return nullptr;
}

int32_t H::GetMaxCompanyLevel() const {
    int32_t best = 0;
    // Takes the highest id, not the number of levels: open ids 1, 2 and 5 give 5. Without levels
    // the result is 0.
    for (const auto& [id, r] : allComplayLevels) best = std::max(best, id);
    return best;
}

int32_t H::GetCountOfPeople(int32_t quality, int32_t type) const {
    const bool pilot = type == 0;
    switch (quality) {
        case 0: return static_cast<int32_t>((pilot ? pilotOfC : hostressOfC).size());
        case 1: return static_cast<int32_t>((pilot ? pilotOfB : hostressOfB).size());
        case 2: return static_cast<int32_t>((pilot ? pilotOfA : hostressOfA).size());
        default: return 0;
    }
}

H::List<PeopleConfig> H::GetAllPilot() const {
    // Starts from a copy of grade A, so appending leaves the holder's lists unchanged.
    List<PeopleConfig> out = pilotOfA;
    out.insert(out.end(), pilotOfB.begin(), pilotOfB.end());
    out.insert(out.end(), pilotOfC.begin(), pilotOfC.end());
    return out;
}

H::List<PeopleConfig> H::GetAllHostress() const {
    List<PeopleConfig> out = hostressOfA;
    out.insert(out.end(), hostressOfB.begin(), hostressOfB.end());
    out.insert(out.end(), hostressOfC.begin(), hostressOfC.end());
    return out;
}

H::List<ObjectLevelConfig> H::GetObjectAllLevelConfig(int32_t id) const {
    const auto* levels = allObjectLevelsDic.Find(id);
    return levels ? *levels : List<ObjectLevelConfig>{};
}

H::List<ObjectConfig> H::GetAllContainerObjectConfig() const {
    List<ObjectConfig> out;
    for (const auto& [id, r] : allObjectsDic)
        if (r->bContainer) out.push_back(r);
    return out;
}

H::List<ObjectConfig> H::GetAllBuildableObjectConfig() const {
    List<ObjectConfig> out;
    for (const auto& [id, r] : allObjectsDic)
        if (r->bInBuildList) out.push_back(r);
    return out;
}

H::List<DailyTaskConfig> H::GetAvailableDailyTask() const {
    List<DailyTaskConfig> out;
    for (const auto& r : dailyTasks)
        if (r->IsAvailable()) out.push_back(r);
    return out;
}

std::vector<int32_t> H::GetNextLevelUnlockContent(int32_t level, int32_t kind) const {
    std::vector<int32_t> out;
    // Uses the number of open levels as the highest level, which holds as long as their ids run
    // from 1 without gaps. With 30 levels, 31 gives an empty list.
    if (level > allComplayLevels.Count()) return out;
    if (kind == 1) {
        for (const auto& r : unlocks)
            if (r->level == level) out.push_back(r->functionId);
    } else if (kind == 2) {
        // allRouteDic also holds closed routes, hence the bOpen test.
        for (const auto& [id, r] : allRouteDic)
            if (r->bOpen && r->requiredMainLv == level) out.push_back(r->id);
    } else if (kind == 3) {
        // requiredMainLv is compared as a float and exactly, so a row with 2.5 would match no
        // level.
        for (const auto& [objectId, levels] : allObjectLevelsDic)
            for (const auto& r : levels)
                if (r->bShowInUnlock && r->requiredMainLv == static_cast<float>(level)) out.push_back(r->id);
    }
    return out;
}

const GameConfig::FAQItem* H::GetFAQDetail(int32_t id) const {
    for (const auto& f : allFAQ)
        if (f.id == id) return &f;
    return nullptr;
}

H::List<QueryConfig> H::GetAllQueryQuestions() const {
    List<QueryConfig> out;
    for (const auto& [id, q] : queryDic) out.push_back(q);
    return out;
}

// No rows for the frame gives null, but rows without a match for the tab give an empty list, so
// callers have to handle both. A tab of 0 or less returns a copy of all rows of the frame.
std::shared_ptr<H::List<UIHelpConfig>> H::GetUIHelpItems(int32_t frameId, int32_t tab) const {
    const auto* rows = uiHelpDic.Find(frameId);
    if (!rows) return nullptr;
    if (tab <= 0) return std::make_shared<List<UIHelpConfig>>(*rows);
    auto out = std::make_shared<List<UIHelpConfig>>();
    for (const auto& r : *rows)
        if (r->frameTab == tab) out->push_back(r);
    return out;
}

H::Ptr<UIHelpConfig> H::GetUIHelpConfig(int32_t id) const {
    for (const auto& [frame, rows] : uiHelpDic)
        for (const auto& r : rows)
            if (r->id == id) return r;
    return nullptr;
}

H::Ptr<PeopleConfig> H::GetRandomPilotConfig(int32_t method) const {
    // All three lists have the same type, so the order C, B, A matters: a swap would compile and
    // change the grades drawn.
    return PickRecruit(method, pilotOfC, pilotOfB, pilotOfA);
}

H::Ptr<PeopleConfig> H::GetRandomHostressConfig(int32_t method) const {
    return PickRecruit(method, hostressOfC, hostressOfB, hostressOfA);
}

H::Ptr<PeopleConfig> H::GetRandomPeopleConfig() const {
    // At takes a position, and Draw answers 0 even for an empty map, so this has to be checked
    // first.
    if (peopleConfDic.empty()) return nullptr;
    return peopleConfDic.At(static_cast<std::size_t>(Draw(peopleConfDic.Count()))).second;
}

int32_t H::GetRandomSurNameIdx() const { return Draw(static_cast<int32_t>(surNames.size())); }
int32_t H::GetRandomFemaleFirstNameIdx() const { return Draw(static_cast<int32_t>(femaleFirstNames.size())); }
int32_t H::GetRandomMaleFirstNameIdx() const { return Draw(static_cast<int32_t>(maleFirstNames.size())); }

namespace {
// An empty name list gives an empty name rather than reading past the list.
std::string NameAt(const std::vector<std::string>& list, int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(list.size())) return std::string();
    // The lists hold what DesignText::Get takes, so the name is resolved at the time of the call.
    return DesignText::Get(list[static_cast<std::size_t>(idx)]);
}
}  // namespace

std::string H::GetSurName(int32_t idx) const { return NameAt(surNames, idx); }
std::string H::GetFemaleFName(int32_t idx) const { return NameAt(femaleFirstNames, idx); }
std::string H::GetMaleFName(int32_t idx) const { return NameAt(maleFirstNames, idx); }
std::string H::GetRandomSurName() const { return GetSurName(GetRandomSurNameIdx()); }
std::string H::GetRandomFemaleFirstName() const { return GetFemaleFName(GetRandomFemaleFirstNameIdx()); }
std::string H::GetRandomMaleFirstName() const { return GetMaleFName(GetRandomMaleFirstNameIdx()); }

std::string H::RandomName(int32_t gender) const {
    // Drawing the surname in a statement of its own fixes the order of the two draws; inside one +
    // expression the order of evaluation would be unspecified. The overload that returns indexes
    // draws in the same order.
    std::string sur = GetRandomSurName();
    return sur + (gender == 0 ? GetRandomMaleFirstName() : GetRandomFemaleFirstName());
}

void H::RandomName(int32_t gender, int32_t& surNameIdx, int32_t& fNameIdx) const {
    surNameIdx = GetRandomSurNameIdx();
    fNameIdx = gender == 0 ? GetRandomMaleFirstNameIdx() : GetRandomFemaleFirstNameIdx();
}

std::string H::RandomGivenName(int32_t gender) const {
    return gender == 0 ? GetRandomMaleFirstName() : GetRandomFemaleFirstName();
}

H::Ptr<PeopleConfig> H::CreateRandomPeopleBody(bool bRandomGender, bool bMale, bool bFaceOnly) const {
    auto p = std::make_shared<PeopleConfig>();
    // Drawn even when bRandomGender is false, so this step makes one draw whichever way the flag
    // is set. The values are 0 for male and 1 for female.
    const int32_t draw = Draw(2);
    p->gender = bRandomGender ? draw : (bMale ? 0 : 1);
    p->name = RandomName(p->gender);
    // The new record is not added to the holder, so GetPeopleConfig cannot find it.
    return p;
}

H::Ptr<NPCDialog> H::GetRandomNPCDialog(int32_t peopleType, int32_t context) const {
    const auto* lines = npcDialogs.Find(peopleType);
    if (!lines) return nullptr;
    List<NPCDialog> candidates;
    for (const auto& d : *lines)
        if (d->contextType == context) candidates.push_back(d);
    // When no line fits the context the list is empty, and Pick turns that into null.
    return Pick(candidates);
}

H::Ptr<NPCDialog> H::GetCityNPCDialog(int32_t cityId, int32_t context) const {
    // Only lines stored under peopleType 4 are searched; for them param is compared with the city
    // id.
    const auto* lines = npcDialogs.Find(4);
    if (!lines) return nullptr;
    List<NPCDialog> candidates;
    for (const auto& d : *lines)
        if (d->contextType == context && d->param == cityId) candidates.push_back(d);
    return Pick(candidates);
}

H::Ptr<ReviewConfig> H::GetRandomGoodReview(int32_t objectId, int32_t objectLv) const {
    const auto* rows = goodReviews.Find(objectId);
    if (!rows) return nullptr;
    // A level below 1 means any level. With a level given, rows of other levels are not used as a
    // substitute, so an object that has reviews can still give null.
    if (objectLv < 1) return Pick(*rows);
    List<ReviewConfig> candidates;
    for (const auto& r : *rows)
        if (r->objectLv == objectLv) candidates.push_back(r);
    return Pick(candidates);
}

H::Ptr<ReviewConfig> H::GetRandomBadReview(int32_t objectId, int32_t objectLv) const {
    const auto* rows = badReviews.Find(objectId);
    if (!rows) return nullptr;
    if (objectLv < 0) return Pick(*rows);
    List<ReviewConfig> candidates;
    for (const auto& r : *rows)
        if (r->objectLv == objectLv) candidates.push_back(r);
    return Pick(candidates);
}

H::Ptr<PBScenarioConf> H::GetRandomtPassengerTalk(int32_t type) const {
    // Talk is stored only for dialog types of 20 and up, so lower types give null.
    const auto* lines = allPassengerTalkScenario.Find(type);
    return lines ? Pick(*lines) : nullptr;
}

int32_t H::GetRandomIcoinId() const {
    static const int32_t ids[] = {12001, 12002, 12003, 12004, 12005, 12006, 13001, 13002, 13003, 13004, 13005};
    // The 11 has to match the number of ids, 6 starting at 12001 and 5 at 13001. A larger value
    // could read past the array, and a smaller one would never pick the last ids.
    return ids[Draw(11)];
}
