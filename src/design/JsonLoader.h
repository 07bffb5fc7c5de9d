#pragma once
// Reads the design tables ("Json/<table>" in the resources folder) into records.
// A table that is missing or does not parse leaves its list as it was and is
// reported on the engine's error log with its path and the parser's position.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "design/StringResMgr.h"
#include "design/PBConf.h"
#include "design/UIHelpConfig.h"

class JsonLoader {
public:
    // The run's region (Game.gameRegion), read when a table is read: in region 1
    // cities, routes and levels open through their region columns and texts take
    // their region variants. The game sets it before boot; it is 1 for the run.
    static void SetGameRegion(int32_t region);
    static int32_t GameRegion();

    // The text of a resource; false when there is none.
    static bool loadFileString(const std::string& path, std::string& out);
    // The parsed root of a resource; false (and reported) when missing or unparsable.
    static bool fileToJsonObj(const std::string& path, nlohmann::ordered_json& out);

    static void loadPeople(DesignList<PeopleConfig>& list);
    static void loadUnlock(DesignList<UnlockConfig>& list);
    static void loadAchievement(DesignList<AchievementConfig>& list);
    static void loadDailyTask(DesignList<DailyTaskConfig>& list);
    static void loadMainTask(DesignList<MainTaskConfig>& list);
    static void loadCities(DesignList<CityConfig>& list);
    static void loadFoods(DesignList<FoodConfig>& list);
    static void loadRoutes(DesignList<RouteConfig>& list);
    static void loadAirPlanes(DesignList<AirPlaneConfig>& list);
    static void loadObjects(DesignList<ObjectConfig>& list);
    static void loadObjectLevels(DesignList<ObjectLevelConfig>& list);
    static void loadReviews(DesignList<ReviewConfig>& list);
    static void loadCompanyLevels(DesignList<LevelConfig>& list);
    static void loadRandomNames(DesignList<randomNamesConfig>& list);
    static void loadScenario(DesignList<PBScenarioConf>& list);
    static void loadNBGuideDetails(DesignList<GuideDetailConf>& list);
    static void loadNPCDialog(DesignList<NPCDialog>& list);
    static void loadSkills(DesignList<SkillConfig>& list);
    static void LoadUIHelp(DesignList<UIHelpConfig>& list);
    static void loadLocalization(StringResMgr::Table& map);

    // Length of a UTF-8 text in 16-bit units, as the region-variant rule counts.
    static int32_t Utf16Length(const std::string& s);
};
