/*
 * Cross-checks ids between the design tables, logs each one that names nothing, and repairs the
 * row where a fallback exists. Run() first gathers the known ids into sets, then walks the tables
 * one by one, passing columns to a Checker that reports, counts and mends. The tables are edited
 * in place, so this has to run before anything is built from those columns. Repairs change fields
 * but never remove a row, which keeps the id sets valid throughout the pass.
 */
#include "design/DesignCheck.h"

#include "design/NPCTypes.h"
#include "design/UnlockFunctions.h"
#include "engine/core/Log.h"

#include <set>
#include <string>

namespace {

// Gathers the ids of the rows present, skipping null entries. Duplicate ids collapse into one,
// which is enough because only membership is asked.
template <class R>
std::set<int32_t> Ids(const DesignList<R>& list) {
    std::set<int32_t> out;
    for (const auto& r : list)
        if (r) out.insert(r->id);
    return out;
}

// Dangling() only counts and logs; List() and Optional() also change the value they were given by
// reference.
class Checker {
public:
    // Counts bad references, not rows. Run() also raises it directly where the message does not
    // fit Dangling().
    int found = 0;

    // One dangling id: the table, the row's position and id, the column, what it names and what happens.
    void Dangling(const char* table, size_t row, int32_t rowId, const char* column, int32_t value, const char* target,
                  const char* fallback) {
        ++found;
        engine::Log::Error("design check: table Json/{} row {} (id {}) column {}: {} is missing from Json/{}; {}",
                           table, row, rowId, column, value, target, fallback);
    }

    // A list column: entries that name nothing are dropped (and, when given, the entry of
    // `paired` at the same place).
    void List(const char* table, size_t row, int32_t rowId, const char* column, std::vector<int32_t>& values,
              const std::set<int32_t>& known, const char* target, std::vector<int32_t>* paired = nullptr) {
        // Walks from the back so that an erase shifts only entries already checked, and i still
        // means the same place in `paired`. With {5, 9, 7} and 9 unknown, 7 is checked first, then
        // 9 is erased at index 1, then 5 is checked. Testing before the decrement ends the loop at
        // 0 without the unsigned index wrapping.
        for (size_t i = values.size(); i-- > 0;) {
            if (known.count(values[i])) continue;
            Dangling(table, row, rowId, column, values[i], target, "the entry is dropped");
            values.erase(values.begin() + static_cast<std::ptrdiff_t>(i));
            // The paired list may be shorter than `values`, so an entry without a partner erases
            // nothing here.
            if (paired && i < paired->size()) paired->erase(paired->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    // An optional id (0: none) that names nothing is cleared.
    void Optional(const char* table, size_t row, int32_t rowId, const char* column, int32_t& value,
                  const std::set<int32_t>& known, const char* target) {
        if (value == 0 || known.count(value)) return;
        Dangling(table, row, rowId, column, value, target, "read as 0 (none)");
        value = 0;
    }
};

// This list decides what counts as known: a function id left out of it is reported even if
// UnlockFunctions defines it.
bool KnownFunction(int32_t id) {
    using U = UnlockFunctions;
    for (int32_t f : {U::cafe, U::adv2Mana, U::dailyTasks, U::signIn, U::lottery, U::newRoute, U::construction, U::food,
                      U::employee, U::review, U::cityDetail})
        if (f == id) return true;
    return false;
}

}  // namespace

int DesignCheck::Run(PBConf& c) {
    Checker k;
    const std::set<int32_t> cities = Ids(c.allCities);
    const std::set<int32_t> objects = Ids(c.allObjects);
    const std::set<int32_t> people = Ids(c.peoples);
    const std::set<int32_t> unlocks = Ids(c.unlocks);
    const std::set<int32_t> mainTasks = Ids(c.mainTasks);
    // People refer to skills by type rather than by row id, so this set is built from another
    // field than Ids() reads.
    std::set<int32_t> skillTypes;
    for (const auto& s : c.skills)
        if (s) skillTypes.insert(s->type);

    for (size_t i = 0; i < c.allRoutes.size(); ++i) {
        RouteConfig& r = *c.allRoutes[i];
        // Both ends are checked even after the first fails, so a route missing both cities is
        // logged and counted twice.
        for (auto [column, city] : {std::pair{"startCity", r.startCity}, std::pair{"endCity", r.endCity}}) {
            if (cities.count(city)) continue;
            k.Dangling("routes", i, r.id, column, city, "city", "the route is closed");
            r.bOpen = false;
        }
    }
    for (size_t i = 0; i < c.allReviews.size(); ++i) {
        const ReviewConfig& r = *c.allReviews[i];
        if (!objects.count(r.objectId))
            k.Dangling("review", i, r.id, "objectId", r.objectId, "objects", "no facility shows the review");
    }
    // The row itself stays, and its id is still in `unlocks`, so a company level that lists it
    // keeps the entry in the next loop.
    for (size_t i = 0; i < c.unlocks.size(); ++i) {
        const UnlockConfig& u = *c.unlocks[i];
        if (!KnownFunction(u.functionId)) {
            ++k.found;
            engine::Log::Error(
                "design check: table Json/unlock row {} (id {}) column functionId: {} is missing from the game's "
                "functions; nothing unlocks by it",
                i, u.id, u.functionId);
        }
    }
    for (size_t i = 0; i < c.allCompanyLevels.size(); ++i) {
        LevelConfig& l = *c.allCompanyLevels[i];
        k.List("levels", i, l.id, "unlocks", l.unlocks, unlocks, "unlock");
    }
    for (size_t i = 0; i < c.peoples.size(); ++i) {
        PeopleConfig& p = *c.peoples[i];
        k.List("people", i, p.id, "skills", p.skills, skillTypes, "skills (as a type)");
        k.Optional("people", i, p.id, "coupleId", p.coupleId, people, "people");
    }
    for (size_t i = 0; i < c.allObjects.size(); ++i) {
        ObjectConfig& o = *c.allObjects[i];
        k.Optional("objects", i, o.id, "parent", o.parent, objects, "objects");
        // Each child's initial level sits at the same index in childrenInitLevel, so the two lists
        // have to shrink together.
        k.List("objects", i, o.id, "children", o.children, objects, "objects", &o.childrenInitLevel);
        k.List("objects", i, o.id, "addOns", o.addOns, objects, "objects");
    }
    for (size_t i = 0; i < c.allObjectLevels.size(); ++i) {
        ObjectLevelConfig& l = *c.allObjectLevels[i];
        k.Optional("objectLevels", i, l.id, "prevObjId", l.prevObjId, objects, "objects");
    }
    for (size_t i = 0; i < c.allFoods.size(); ++i) {
        FoodConfig& f = *c.allFoods[i];
        k.Optional("foods", i, f.id, "effectCity", f.effectCity, cities, "city");
    }
    for (size_t i = 0; i < c.mainTasks.size(); ++i) {
        MainTaskConfig& t = *c.mainTasks[i];
        k.Optional("MainTask", i, t.id, "prevId", t.prevId, mainTasks, "MainTask");
    }
    // Guide steps name a story by pk, which several lines can share; the set keeps each pk once.
    std::set<int32_t> stories;
    for (const auto& p : c.plots)
        if (p) stories.insert(p->pk);
    for (size_t i = 0; i < c.nbGuideDetails.size(); ++i) {
        GuideDetailConf& g = *c.nbGuideDetails[i];
        k.Optional("guideDetailConf", i, g.guideGid, "scenarioId", g.scenarioId, stories, "scenarioConf (as a pk)");
    }
    // A line's dialog id is its own name, its pk and serial index ("1050_1"); nothing reads it, but
    // one that names another line is a slip in the table.
    for (size_t i = 0; i < c.plots.size(); ++i) {
        const PBScenarioConf& p = *c.plots[i];
        const std::string own = std::to_string(p.pk) + "_" + std::to_string(p.serialIndex);
        // An empty dialog id is accepted as it is; only a filled one that differs is reported.
        if (p.dialogId.empty() || p.dialogId == own) continue;
        ++k.found;
        engine::Log::Error(
            "design check: table Json/scenarioConf row {} (pk {}) column dialogId: \"{}\" names no line (a line's "
            "id is its pk and serial index, \"{}\"); kept, nothing reads it",
            i, p.pk, p.dialogId, own);
    }
    for (size_t i = 0; i < c.allNPCDialog.size(); ++i) {
        const NPCDialog& d = *c.allNPCDialog[i];
        // The test takes the kinds as one unbroken range with both ends included, so a kind
        // numbered outside pilot to resident would be reported.
        if (d.peopleType >= NPCTypes::pilot && d.peopleType <= NPCTypes::resident) continue;
        ++k.found;
        engine::Log::Error(
            "design check: table Json/npcDialog row {} (id {}) column peopleType: {} is no kind of person (0 to {}); "
            "nobody says the line",
            i, d.id, d.peopleType, NPCTypes::resident);
    }
    return k.found;
}
