/*
 * Loads one region's design tables into a holder and builds the maps and lists that the lookup
 * methods read. InitGameConfigWithLocalData and InitGameConfigFromPBConf both hand over to
 * InitGameConfig, which checks the data, indexes it table by table, announces the guides and
 * lastly adds the exchange offers. The indexes share their row objects with Cfg and are appended
 * to without being cleared, so a holder is to be initialised once.
 */
#include "design/GameDesignHolder.h"

#include "design/DesignCheck.h"

#include "design/DesignRuntime.h"
#include "engine/core/Log.h"

GameDesignHolder::GameDesignHolder() {
    // Per season, the weather codes a city of that climate draws from.
    seasonWeathers4Frigid = {{{1, 2, 4, 6, 12, 37, 22},
                              {1, 2, 3, 5, 13, 14, 47, 37},
                              {1, 2, 3, 5, 13, 14, 22, 24, 47, 37},
                              {1, 2, 3, 5, 22, 24, 26, 47, 37}}};
    // Differs from the frigid table only in the third season, which leaves out codes 22 and 24.
    seasonWeathers4Temperate = {{{1, 2, 4, 6, 12, 37, 22},
                                 {1, 2, 3, 5, 13, 14, 47, 37},
                                 {1, 2, 3, 5, 13, 14, 47, 37},
                                 {1, 2, 3, 5, 22, 24, 26, 47, 37}}};
    seasonWeathers4Tropic = {{{1, 2, 4, 6, 12, 37},
                              {1, 2, 3, 5, 13, 14, 47, 37},
                              {1, 2, 3, 5, 13, 14, 47, 37},
                              {1, 2, 3, 5, 13, 13, 47, 37}}};
    // Joins last, after the weather tables are filled, so Current cannot hand out a holder without
    // them.
    DesignInUse::Join(inUse_);
}

// The destructor body runs before the members are destroyed, so the holder leaves while its tables
// are still intact.
GameDesignHolder::~GameDesignHolder() { DesignInUse::Leave(inUse_); }

GameDesignHolder& GameDesignHolder::Current() { return DesignInUse::Tables(); }

void GameDesignHolder::InitGameConfigWithLocalData(int32_t gameRegion) {
    Cfg = std::make_shared<PBConf>(gameRegion);
    InitGameConfig(Cfg);
}

bool GameDesignHolder::InitGameConfigFromPBConf(std::shared_ptr<PBConf> conf) {
    // Stored before the null check in InitGameConfig, so a null conf also clears a Cfg set
    // earlier; calling InitGameConfig directly with null keeps it.
    Cfg = conf;
    return InitGameConfig(std::move(conf));
}

bool GameDesignHolder::InitGameConfig(std::shared_ptr<PBConf> conf) {
    if (!conf) {
        engine::Log::Error("InitGameConfig: no design data");
        return false;
    }
    engine::Log::Info("InitGameConfig:{}", conf->version);
    Cfg = conf;
    // Ids that point at nothing are reported and given their fallbacks before anything is indexed.
    DesignCheck::Run(*conf);
    const PBConf& c = *conf;

    // Levels that are not open get no entry, so looking them up gives null and they do not count
    // towards the maximum level.
    for (const auto& r : c.allCompanyLevels)
        if (r->bOpen) allComplayLevels.TryAdd(r->id, r);
    for (const auto& r : c.allCities) allCityDic.TryAdd(r->id, r);
    for (const auto& r : c.allFoods) allFoodDic.TryAdd(r->id, r);
    for (const auto& r : c.allRoutes) {
        allRouteDic.TryAdd(r->id, r);
        if (r->bOpen) allRouteList.push_back(r);
    }
    for (const auto& r : c.allAirPlanes) allPlanesDic.TryAdd(r->id, r);
    for (const auto& r : c.allObjects) allObjectsDic.TryAdd(r->id, r);

    for (const auto& r : c.allObjectLevels) allObjectLevelsDic.GetOrAdd(r->objectId).push_back(r);
    for (const auto& [objectId, levels] : allObjectLevelsDic) {
        Ptr<ObjectConfig>* obj = allObjectsDic.Find(objectId);
        if (!obj) {
            // The list cannot be empty, since GetOrAdd is followed at once by a push_back.
            const auto& row = levels.front();
            engine::Log::Error(
                "InitGameConfig: objectLevels row {} (level {}) refers to object {}, which has no objects row; "
                "indexing stopped",
                row->id, row->level, objectId);
            // Stops with the tables above already filled, while people, names, tasks and offers
            // are not loaded.
            return false;
        }
        (*obj)->allLevels = levels;
    }

    auto addQuality = [](const Ptr<PeopleConfig>& p, List<PeopleConfig>& c0, List<PeopleConfig>& c1,
                         List<PeopleConfig>& c2, List<PeopleConfig>& c3) {
        switch (p->quality) {
            case 0: c0.push_back(p); break;
            case 1: c1.push_back(p); break;
            case 2: c2.push_back(p); break;
            case 3: c3.push_back(p); break;
            // A quality outside 0 to 3 joins no grade list, but the person can still be found by
            // id.
            default: break;
        }
    };
    for (const auto& p : c.peoples) {
        peopleConfDic.TryAdd(p->id, p);
        if (p->type == 0) {
            politDic.TryAdd(p->id, p);
            addQuality(p, allPilotOfC, allPilotOfB, allPilotOfA, allPilotOfS);
            // The searchable lists have no grade S, so a row of quality 3 is never drawn by
            // recruiting.
            if (p->bCanSearch) {
                if (p->quality == 0) pilotOfC.push_back(p);
                else if (p->quality == 1) pilotOfB.push_back(p);
                else if (p->quality == 2) pilotOfA.push_back(p);
            }
            // Bonds are taken from pilot rows only, pilot id first, so a pilot and a hostress who
            // name each other give one bond and not two.
            if (p->coupleId >= 1) peopleBonds.push_back(PeopleBondInfo{p->id, p->coupleId});
        } else if (p->type == 1) {
            hostressDic.TryAdd(p->id, p);
            addQuality(p, allHostressOfC, allHostressOfB, allHostressOfA, allHostressOfS);
            if (p->bCanSearch) {
                if (p->quality == 0) hostressOfC.push_back(p);
                else if (p->quality == 1) hostressOfB.push_back(p);
                else if (p->quality == 2) hostressOfA.push_back(p);
            }
        }
    }

    for (const auto& n : c.names) {
        // Skipping a repeated id keeps its names out of the lists, so they are not drawn more
        // often.
        if (!randomNameDic.TryAdd(n->id, n)) continue;
        surNames.push_back(n->surName);
        femaleFirstNames.push_back(n->femaleFirstName);
        maleFirstNames.push_back(n->maleFirstName);
    }

    achievements.insert(achievements.end(), c.achievements.begin(), c.achievements.end());
    dailyTasks.insert(dailyTasks.end(), c.dailyTasks.begin(), c.dailyTasks.end());
    mainTasks.insert(mainTasks.end(), c.mainTasks.begin(), c.mainTasks.end());
    unlocks.insert(unlocks.end(), c.unlocks.begin(), c.unlocks.end());

    for (const auto& r : c.allReviews) (r->bGood ? goodReviews : badReviews).GetOrAdd(r->objectId).push_back(r);
    for (const auto& d : c.allNPCDialog) npcDialogs.GetOrAdd(d->peopleType).push_back(d);
    for (const auto& s : c.skills) skillConfDic.GetOrAdd(s->type).push_back(s);
    for (const auto& g : c.nbGuideDetails) guideDetailConfDic.GetOrAdd(g->guideGid).push_back(g);

    ScenarioConfMgr.ParseConfig(c.plots);
    for (const auto& s : c.plots) {
        allScenarioDic.TryAdd(s->pk, s);
        // Dialog types from 20 up are also grouped by their exact type for
        // GetRandomtPassengerTalk.
        if (s->dialogType >= 20) allPassengerTalkScenario.GetOrAdd(s->dialogType).push_back(s);
    }

    // Each guide is handed over once with all its steps, so the whole table has to be grouped
    // first. IAPItems is not filled yet at this point.
    if (InitNBG)
        for (const auto& [gid, steps] : guideDetailConfDic) InitNBG(gid, steps);

    InitIAPItems();
    return true;
}

void GameDesignHolder::InitIAPItems() {
    // Read once here, so a later change of the flag does not alter offers already built. It
    // affects only the energy offers: type 5 has mana 20 with the flag on and 120 with it off.
    const bool iap = DesignRuntime::IAPEnabled();
    IAPItems.push_back({1, 1, 200, 10, "兑换少量资金"});
    IAPItems.push_back({1, 2, 1000, 50, "兑换一些资金"});
    IAPItems.push_back({1, 3, 2000, 100, "兑换大量资金"});
    IAPItems.push_back({3, 4, 5, iap ? 10 : 70, "恢复少量能量"});
    IAPItems.push_back({3, 5, 10, iap ? 20 : 120, "恢复一些能量"});
    IAPItems.push_back({3, 6, 20, iap ? 40 : 200, "恢复大量能量"});
}
