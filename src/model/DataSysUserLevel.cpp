// The company's level-up reaction and the level queries of the service.
#include "model/DataSysUser.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "model/AnalyticsHooks.h"
#include "model/RulesHooks.h"
#include "model/SceneHooks.h"
#include "screens/main/MainUIFrame.h"
#include "screens/operations/LevelPreviewFrame.h"

void DataSysUser::OnCompanyLevelUp() {
    int32_t level = GetPlayerLevel4FunctionalityOpen();
    if (level > 1) {
        CheckGameFunctionalities();
        LevelPreviewFrame::bUpgrading = true;
        if (IsFrameActive(GUIFrameID::LevelPreviewFrame)) {
            LevelPreviewFrame::ResetPage();
        } else {
            auto* game = App::Game();
            if (ActiveStateId() == GameStateID::ST_BUILDING && game && game->GUIFrameMgr()) {
                for (int id : {GUIFrameID::TaskFrame, GUIFrameID::SettingsUIFrame, GUIFrameID::RouteFrame,
                               GUIFrameID::RouteDetailFrame})
                    if (game->GUIFrameMgr()->IsActive(id)) game->GUIFrameMgr()->DeActive(id);
            }
            ActiveFrame(GUIFrameID::LevelPreviewFrame);
        }
        RefreshResBar();
        if (IsFrameActive(GUIFrameID::MainUIFrame)) MainUIFrame::RefreshButtons();
        RulesHooks::Scene().RefreshAllContainerObjBuildInfo();
        GetCurrentMainTasks();
    }
    RulesHooks::Analytics().UserSet("tmp_level", static_cast<int64_t>(level));
    RulesHooks::Analytics().Track("level_up", "level", static_cast<int64_t>(level));
}

bool DataSysUser::CanShowBtns() const { return GetPlayerLevel4FunctionalityOpen() != 1; }
