// The company's level-up reaction and the level queries of the service.
#include "model/DataSysUser.h"

#include "app/GameStateID.h"
#include "app/GUIFrameID.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "model/ScreenHooks.h"
#include "model/SceneHooks.h"

void DataSysUser::OnCompanyLevelUp() {
    int32_t level = GetPlayerLevel4FunctionalityOpen();
    if (level > 1) {
        CheckGameFunctionalities();
        RulesHooks::Screens().MarkLevelPreviewUpgrading();
        if (IsFrameActive(GUIFrameID::LevelPreviewFrame)) {
            RulesHooks::Screens().ResetLevelPreviewPage();
        } else {
            if (ActiveStateId() == GameStateID::ST_BUILDING) {
                for (int id : {GUIFrameID::TaskFrame, GUIFrameID::SettingsUIFrame, GUIFrameID::RouteFrame,
                               GUIFrameID::RouteDetailFrame})
                    if (RulesHooks::Screens().IsFrameActive(id)) RulesHooks::Screens().DeActiveFrame(id);
            }
            ActiveFrame(GUIFrameID::LevelPreviewFrame);
        }
        RefreshResBar();
        if (IsFrameActive(GUIFrameID::MainUIFrame)) RulesHooks::Screens().RefreshMainButtons();
        RulesHooks::Scene().RefreshAllContainerObjBuildInfo();
        GetCurrentMainTasks();
    }
    RulesHooks::Analytics().UserSet("tmp_level", static_cast<int64_t>(level));
    RulesHooks::Analytics().Track("level_up", "level", static_cast<int64_t>(level));
}

bool DataSysUser::CanShowBtns() const { return GetPlayerLevel4FunctionalityOpen() != 1; }
