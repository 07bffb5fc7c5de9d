/*
 * Declares the holder whose public maps and lists are filled by InitGameConfig and then read
 * through const methods. Lookups hand back shared pointers to the stored rows, while list methods
 * return either a fresh copy or a reference into the holder. Random picks of people, dialogs and
 * reviews draw from lists prepared at load, so they find nothing before it has run. A holder
 * registers itself for Current through inUse_ and cannot be copied.
 */
#pragma once
// The one read-only store of all design data for the run: the raw lists and
// the indexes built from them. Maps of single records keep the first row of an
// id and enumerate in first-appearance order; lists keep table order.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/DesignInUse.h"
#include "design/GameConfig.h"
#include "design/IntMap.h"
#include "design/PBConf.h"
#include "design/PeopleBondInfo.h"
#include "design/QueryConfig.h"
#include "design/UIHelpConfig.h"
#include "design/ScenarioConfigManager.h"

class GameDesignHolder {
public:
    // One diamond-exchange offer.
    struct mana2Item {
        int32_t category = 0;  // 1 cash, 3 energy
        int32_t type = 0;  // 1..6
        int32_t coins = 0;
        int32_t mana = 0;
        std::string caption;
    };

    template <class R>
    using Ptr = std::shared_ptr<R>;
    // Has to stay the same type as a vector of shared_ptr to R, because the lookup helpers deduce
    // R from that shape.
    template <class R>
    using List = DesignList<R>;

    GameDesignHolder();
    ~GameDesignHolder();
    // inUse_ is tied to this very object. Deleting the copy also rules out a move, so a holder
    // stays where it was constructed.
    GameDesignHolder(const GameDesignHolder&) = delete;
    GameDesignHolder& operator=(const GameDesignHolder&) = delete;

    // The holder the design records' derived values read: the most recently
    // constructed one that is still alive (an empty one when none is).
    static GameDesignHolder& Current();

    // Registers a guide with the newbie-guide manager (NewbieGuideMgr.InitNBG of
    // the game); the game sets it before boot. Unset: guides are not registered.
    std::function<void(int32_t gid, const List<GuideDetailConf>& steps)> InitNBG;

    // Boot: reads every table for the game region (Game.gameRegion, which the
    // game sets to 1, Hong Kong and Taiwan, at start) and builds the indexes.
    void InitGameConfigWithLocalData(int32_t gameRegion = 1);
    // Gives false for a null conf, and also when a level row names an object without a row of its
    // own.
    bool InitGameConfig(std::shared_ptr<PBConf> conf);
    bool InitGameConfigFromPBConf(std::shared_ptr<PBConf> conf);
    // Appends six offers per call and is already called at the end of InitGameConfig, so a further
    // call would list each offer twice.
    void InitIAPItems();
    void Start() {}
    void Shutdown() {}

    // Lookups by key (null when absent).
    Ptr<CityConfig> GetCityById(int32_t id) const;
    Ptr<FoodConfig> GetFoodById(int32_t id) const;
    Ptr<RouteConfig> GetRouteConfig(int32_t id) const;
    // The index is a position among the open routes, not a route id.
    Ptr<RouteConfig> GetRouteConfigByIdx(int32_t idx) const;
    Ptr<AirPlaneConfig> GetPlaneConfig(int32_t id) const;
    Ptr<ObjectConfig> GetObjectConfig(int32_t id) const;
    Ptr<PeopleConfig> GetPeopleConfig(int32_t id) const;
    Ptr<LevelConfig> GetCompanyLevelConfig(int32_t level) const;
    Ptr<PBScenarioConf> GetScenarioCfg(int32_t id) const;
    Ptr<ObjectLevelConfig> GetObjectLevelConfig(int32_t id, int32_t level) const;
    Ptr<ObjectLevelConfig> GetObjectLevelConfigById(int32_t id) const;
    Ptr<SkillConfig> GetSkillConfig(int32_t type, int32_t level) const;
    Ptr<SkillConfig> GetSkillConfig(int32_t id) const;
    Ptr<MainTaskConfig> GetMainTaskConfig(int32_t id) const;
    Ptr<DailyTaskConfig> GetDailyTask(int32_t id) const;
    Ptr<ReviewConfig> GetReviewConfig(int32_t id) const;
    Ptr<NPCDialog> GetNPCDialog(int32_t id) const;
    Ptr<UnlockConfig> GetFunctionUnlock(int32_t functionId) const;
    // Gives -1 when there is no row, which a plain "level reached" comparison would take as
    // unlocked.
    int32_t GetFunctionUnlockLevel(int32_t functionId) const;
    // Considers closed routes too; the first one in table order that ends in the city wins.
    Ptr<RouteConfig> GetRouteConfigByCity(int32_t cityId) const;
    Ptr<FoodConfig> GetCityFood(int32_t cityId) const;
    Ptr<GuideDetailConf> GetGuideDetailConf(int32_t id, int32_t step) const { return nullptr; }

    // Counts and lists.
    int32_t GetMaxCompanyLevel() const;
    // Counts only people who can be searched for, so quality 3 gives 0; any type other than 0
    // counts hostresses.
    int32_t GetCountOfPeople(int32_t quality, int32_t type) const;
    // Lists the searchable pilots only, grade A first, then B, then C.
    List<PeopleConfig> GetAllPilot() const;
    List<PeopleConfig> GetAllHostress() const;
    List<ObjectLevelConfig> GetObjectAllLevelConfig(int32_t id) const;
    List<ObjectConfig> GetAllContainerObjectConfig() const;
    List<ObjectConfig> GetAllBuildableObjectConfig() const;
    List<DailyTaskConfig> GetAvailableDailyTask() const;
    // The kind decides what the ids mean: 1 gives function ids, 2 route ids, 3 row ids of object
    // levels.
    std::vector<int32_t> GetNextLevelUnlockContent(int32_t level, int32_t kind) const;
    // The getters that return a reference point into the holder, so the result is valid only as
    // long as the holder lives.
    const IntMap<Ptr<CityConfig>>& GetAllCities() const { return allCityDic; }
    const IntMap<Ptr<FoodConfig>>& GetAllFoods() const { return allFoodDic; }
    const List<UnlockConfig>& GetAllUnlockInfo() const { return unlocks; }
    const List<AchievementConfig>& GetAllAchievement() const { return achievements; }
    const List<MainTaskConfig>& GetAllMainTasks() const { return mainTasks; }
    const List<DailyTaskConfig>& GetAllDailyTask() const { return dailyTasks; }
    const std::vector<PeopleBondInfo>& GetAllPeopleBonds() const { return peopleBonds; }
    const std::vector<mana2Item>& GetAllIAPItems() const { return IAPItems; }
    const std::vector<GameConfig::FAQItem>& GetAllFAQ() const { return allFAQ; }
    // Points into allFAQ, so changing that vector can leave the pointer dangling.
    const GameConfig::FAQItem* GetFAQDetail(int32_t id) const;
    List<QueryConfig> GetAllQueryQuestions() const;
    // Null when the screen has no help entries (the help table is never read).
    std::shared_ptr<List<UIHelpConfig>> GetUIHelpItems(int32_t frameId, int32_t tab) const;
    Ptr<UIHelpConfig> GetUIHelpConfig(int32_t id) const;

    // Random picks (engine::Random::Shared()).
    Ptr<PeopleConfig> GetRandomPilotConfig(int32_t method) const;
    Ptr<PeopleConfig> GetRandomHostressConfig(int32_t method) const;
    // Draws from all people, including those who cannot be searched for and types other than pilot
    // and hostress.
    Ptr<PeopleConfig> GetRandomPeopleConfig() const;
    // An index of 0 is also the answer for an empty list; the getters by index then give an empty
    // name.
    int32_t GetRandomSurNameIdx() const;
    int32_t GetRandomFemaleFirstNameIdx() const;
    int32_t GetRandomMaleFirstNameIdx() const;
    std::string GetSurName(int32_t idx) const;
    std::string GetFemaleFName(int32_t idx) const;
    std::string GetMaleFName(int32_t idx) const;
    std::string GetRandomSurName() const;
    std::string GetRandomFemaleFirstName() const;
    std::string GetRandomMaleFirstName() const;
    std::string RandomName(int32_t gender) const;
    // Gives list positions instead of text. Keep the gender with them, since it decides whether
    // fNameIdx belongs to the male or the female list.
    void RandomName(int32_t gender, int32_t& surNameIdx, int32_t& fNameIdx) const;
    std::string RandomGivenName(int32_t gender) const;
    Ptr<PeopleConfig> CreateRandomPeopleBody(bool bRandomGender, bool bMale, bool bFaceOnly) const;
    Ptr<NPCDialog> GetRandomNPCDialog(int32_t peopleType, int32_t context) const;
    Ptr<NPCDialog> GetCityNPCDialog(int32_t cityId, int32_t context) const;
    Ptr<ReviewConfig> GetRandomGoodReview(int32_t objectId, int32_t objectLv) const;
    // Here only a negative level means any level, while GetRandomGoodReview treats 0 that way as
    // well.
    Ptr<ReviewConfig> GetRandomBadReview(int32_t objectId, int32_t objectLv) const;
    Ptr<PBScenarioConf> GetRandomtPassengerTalk(int32_t type) const;
    int32_t GetRandomIcoinId() const;

    // Fields, in declaration order.
    std::shared_ptr<PBConf> Cfg;
    IntMap<Ptr<LevelConfig>> allComplayLevels;
    IntMap<Ptr<CityConfig>> allCityDic;
    IntMap<Ptr<FoodConfig>> allFoodDic;
    IntMap<Ptr<RouteConfig>> allRouteDic;
    List<RouteConfig> allRouteList;
    IntMap<Ptr<AirPlaneConfig>> allPlanesDic;
    IntMap<Ptr<ObjectConfig>> allObjectsDic;
    IntMap<List<ObjectLevelConfig>> allObjectLevelsDic;
    IntMap<Ptr<PeopleConfig>> peopleConfDic;
    IntMap<Ptr<PeopleConfig>> politDic;
    // These hold only people with bCanSearch and are what recruiting draws from; the lists with
    // the all prefix hold everyone of the grade.
    List<PeopleConfig> pilotOfC, pilotOfB, pilotOfA;
    List<PeopleConfig> allPilotOfC, allPilotOfB, allPilotOfA, allPilotOfS;
    IntMap<Ptr<PeopleConfig>> hostressDic;
    List<PeopleConfig> hostressOfB, hostressOfC, hostressOfA;
    List<PeopleConfig> allHostressOfC, allHostressOfB, allHostressOfA, allHostressOfS;
    std::vector<PeopleBondInfo> peopleBonds;
    IntMap<Ptr<randomNamesConfig>> randomNameDic;
    std::vector<int32_t> allDishCategories;
    IntMap<List<GuideDetailConf>> guideDetailConfDic;
    // One name row adds to all three lists, so they have equal length and the same position comes
    // from the same row.
    std::vector<std::string> surNames, femaleFirstNames, maleFirstNames;
    // Keyed by object id with the rows of all object levels together, so the level is filtered at
    // each draw.
    IntMap<List<ReviewConfig>> goodReviews, badReviews;
    IntMap<List<NPCDialog>> npcDialogs;
    ScenarioConfigManager ScenarioConfMgr;
    IntMap<Ptr<PBScenarioConf>> allScenarioDic;
    // Keyed by dialogType, so the keys start at 20.
    IntMap<List<PBScenarioConf>> allPassengerTalkScenario;
    List<UnlockConfig> unlocks;
    IntMap<Ptr<QueryConfig>> queryDic;
    std::vector<GameConfig::FAQItem> allFAQ;
    List<AchievementConfig> achievements;
    List<DailyTaskConfig> dailyTasks;
    List<MainTaskConfig> mainTasks;
    IntMap<List<UIHelpConfig>> uiHelpDic;
    IntMap<List<SkillConfig>> skillConfDic;
    std::array<std::vector<int32_t>, 4> seasonWeathers4Frigid;
    std::array<std::vector<int32_t>, 4> seasonWeathers4Temperate;
    std::array<std::vector<int32_t>, 4> seasonWeathers4Tropic;
    std::vector<mana2Item> IAPItems;

private:
    friend class DesignInUse;
    // Declared last, so it is set up after every table and torn down before them.
    DesignInUse::Place<GameDesignHolder> inUse_{*this};
};
