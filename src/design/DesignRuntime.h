#pragma once
// What the design records' derived values read of the running game. The
// records are built before the game's run flags and the player data service
// exist, so the game wires these in; until it does, each answers as the rules
// say for "no player data service yet": purchases off, compares equal, skill
// ranges bound to a route do not apply, no task is available. The set is one of
// the installed hook sets, a root of the process as RulesHooks' are: it holds
// no state of its own, only the calls the player data service installs.
#include <cstdint>
#include <functional>
#include <vector>

class MainTaskConfig;

class DesignRuntime {
public:
    // What a skill range reads of one of the company's routes.
    struct CompanyRoute {
        int32_t type = 0;  // the route's design id
        int32_t level = 0;  // the route's level
        int32_t weather = 0;  // current weather code
        int32_t airplaneLevel = 0;  // level of its aeroplane item (12001)
        std::vector<int32_t> foodIds;  // foods in its food slots
    };

    // The run flag bIAPEnabled of the game.
    static inline std::function<bool()> isIAPEnabled;
    // The company's route of that id; false when the company has none (or there is no player data).
    static inline std::function<bool(int32_t routeId, CompanyRoute& out)> findCompanyRoute;
    // The company level; absent while there is no player data.
    static inline std::function<int32_t()> companyLevel;
    // The spot level of the company's route with that design id; false when the company has no such route.
    static inline std::function<bool(int32_t routeType, int32_t& spotLevel)> routeSpotLevel;
    static inline std::function<bool(const MainTaskConfig&)> isMainTaskDone;
    // Daily tasks and achievements: progress, and whether the reward was taken.
    static inline std::function<int32_t(int32_t id, bool achievement)> taskProgress;
    static inline std::function<bool(int32_t id, bool achievement)> isTaskRewardTaken;
    static inline std::function<bool(int32_t foodId)> isFoodResearched;

    static bool IAPEnabled() { return isIAPEnabled && isIAPEnabled(); }
    static bool HasPlayerData() { return static_cast<bool>(companyLevel); }
    // The order of daily tasks and achievements: unclaimed first, then done,
    // then the lower category, then the lower count; equal without player data.
    static int CompareTaskRows(int32_t aId, int32_t aCategory, int32_t aCount, int32_t bId, int32_t bCategory,
                               int32_t bCount, bool achievement);
    // Drops every hook (tests).
    static void Reset();
};
