#pragma once
// The raw design lists, one per table, in table order.
#include <cstdint>
#include <memory>
#include <vector>

#include "design/AchievementConfig.h"
#include "design/AirPlaneConfig.h"
#include "design/CityConfig.h"
#include "design/DailyTaskConfig.h"
#include "design/FoodConfig.h"
#include "design/GuideDetailConf.h"
#include "design/LevelConfig.h"
#include "design/MainTaskConfig.h"
#include "design/NPCDialog.h"
#include "design/ObjectConfig.h"
#include "design/ObjectLevelConfig.h"
#include "design/PBScenarioConf.h"
#include "design/PeopleConfig.h"
#include "design/ReviewConfig.h"
#include "design/RouteConfig.h"
#include "design/SkillConfig.h"
#include "design/UnlockConfig.h"
#include "design/randomNamesConfig.h"

template <class R>
using DesignList = std::vector<std::shared_ptr<R>>;

class PBConf {
public:
    // Reads every table from the resources folder, in the fixed order, for the
    // game region (Game.gameRegion) at the time of the read.
    explicit PBConf(int32_t gameRegion);
    // Empty lists, nothing read (for building a set in code).
    struct NoRead {};
    explicit PBConf(NoRead) {}

    // The region the lists are read for; the rereads below read for it too.
    int32_t gameRegion = 0;
    int32_t version = 0;
    DesignList<PeopleConfig> peoples;
    DesignList<UnlockConfig> unlocks;
    DesignList<AchievementConfig> achievements;
    DesignList<DailyTaskConfig> dailyTasks;
    DesignList<MainTaskConfig> mainTasks;
    DesignList<PBScenarioConf> plots;
    DesignList<GuideDetailConf> nbGuideDetails;
    DesignList<CityConfig> allCities;
    DesignList<FoodConfig> allFoods;
    DesignList<RouteConfig> allRoutes;
    DesignList<AirPlaneConfig> allAirPlanes;
    DesignList<LevelConfig> allCompanyLevels;
    DesignList<ObjectConfig> allObjects;
    DesignList<ObjectLevelConfig> allObjectLevels;
    DesignList<ReviewConfig> allReviews;
    DesignList<NPCDialog> allNPCDialog;
    DesignList<randomNamesConfig> names;
    DesignList<SkillConfig> skills;

    // Each runs that table's reader again on its list.
    void CreatePeople();
    void LoadUnlock();
    void CreateAchievement();
    void CreateDailyTask();
    void CreateMainTask();
    void CretateCities();
    void CretateFoods();
    void CreateRoutes();
    void CreateAirPlanes();
    void CreateObjects();
    void CreateObjectLevels();
    void CretateReviews();
    void CreateCompanyLevels();
    void CreateNames();
    void CreateScenario();
    void CreateNBGuideDetails();
    void CreateNPCDialog();
    void CreateSkills();
};
