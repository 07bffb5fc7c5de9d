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
    // A reader for the game region (Game.gameRegion) at the time the tables are
    // read: in region 1 cities, routes and levels open through their region
    // columns and texts take their region variants. Two readers share nothing.
    explicit JsonLoader(int32_t gameRegion) : gameRegion_(gameRegion) {}
    int32_t GameRegion() const { return gameRegion_; }

    // The text of a resource; false when there is none.
    static bool loadFileString(const std::string& path, std::string& out);
    // The parsed root of a resource; false (and reported) when missing or unparsable.
    static bool fileToJsonObj(const std::string& path, nlohmann::ordered_json& out);

    void loadPeople(DesignList<PeopleConfig>& list) const;
    void loadUnlock(DesignList<UnlockConfig>& list) const;
    void loadAchievement(DesignList<AchievementConfig>& list) const;
    void loadDailyTask(DesignList<DailyTaskConfig>& list) const;
    void loadMainTask(DesignList<MainTaskConfig>& list) const;
    void loadCities(DesignList<CityConfig>& list) const;
    void loadFoods(DesignList<FoodConfig>& list) const;
    void loadRoutes(DesignList<RouteConfig>& list) const;
    void loadAirPlanes(DesignList<AirPlaneConfig>& list) const;
    void loadObjects(DesignList<ObjectConfig>& list) const;
    void loadObjectLevels(DesignList<ObjectLevelConfig>& list) const;
    void loadReviews(DesignList<ReviewConfig>& list) const;
    void loadCompanyLevels(DesignList<LevelConfig>& list) const;
    void loadRandomNames(DesignList<randomNamesConfig>& list) const;
    void loadScenario(DesignList<PBScenarioConf>& list) const;
    void loadNBGuideDetails(DesignList<GuideDetailConf>& list) const;
    void loadNPCDialog(DesignList<NPCDialog>& list) const;
    void loadSkills(DesignList<SkillConfig>& list) const;
    void LoadUIHelp(DesignList<UIHelpConfig>& list) const;
    // The help table is not used; a damaged one is named on the log, its rows dropped.
    void CheckUIHelp() const;
    void loadLocalization(StringResMgr::Table& map) const;

    // Length of a UTF-8 text in 16-bit units, as the region-variant rule counts.
    static int32_t Utf16Length(const std::string& s);

private:
    int32_t gameRegion_;
};
