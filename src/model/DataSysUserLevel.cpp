// The company's level-up reaction and the level queries of the service.
#include "model/DataSysUser.h"

#include "app/GameStateID.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "model/ChangeNotices.h"
#include "model/SceneHooks.h"

void DataSysUser::OnCompanyLevelUp() {
    int32_t level = GetPlayerLevel4FunctionalityOpen();
    if (level > 1) {
        CheckGameFunctionalities();
        // The level screen shows the new level (opening over the airport's screens); the main
        // screen's buttons follow the functions it opens.
        ChangeNotices::Post(Change::Level, level);
        RefreshResBar();
        ChangeNotices::Post(Change::Functions, level);
        RulesHooks::Scene().RefreshAllContainerObjBuildInfo();
        GetCurrentMainTasks();
    }
    RulesHooks::Analytics().UserSet("tmp_level", static_cast<int64_t>(level));
    RulesHooks::Analytics().Track("level_up", "level", static_cast<int64_t>(level));
}

bool DataSysUser::CanShowBtns() const { return GetPlayerLevel4FunctionalityOpen() != 1; }
