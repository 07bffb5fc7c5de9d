// Closing the company-level screen: the close button's message, and the follow-ups of a
// close after a level-up (the backup, and the main screen again in the airport).
#include "screens/operations/LevelPreviewFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "save/SaveLoadMgr.h"
#include "screens/main/MainUIFrame.h"

namespace {
// Shared by registering and unregistering, so both work on the same names.
const char* const kMsgs[] = {"HideCompanyLevelMsg"};
}  // namespace

void LevelPreviewFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string&, GUIMsg&) {
        Game* game = App::Game();
        // A message that arrives while the screen is closed is ignored. Closing goes through the
        // frame manager, not straight to DeActive.
        if (IsActive() && game && game->GUIFrameMgr()) game->GUIFrameMgr()->DeActive(GUIFrameID::LevelPreviewFrame);
    });
}

void LevelPreviewFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

void LevelPreviewFrame::DeActive() {
    GUIFrame::DeActive();
    if (bUpgrading) {
        SaveLoadMgr::SaveBak();
        UIUtil::ShowFireworks(false);
        Game* game = App::Game();
        GUIFrameMgr* frames = game ? game->GUIFrameMgr() : nullptr;
        // In other game states the main screen is left alone.
        if (frames && game->GameStateMgr() && game->GameStateMgr()->ActiveStateId() == GameStateID::ST_BUILDING) {
            // A closed main screen is opened; one already open gets only its guide check.
            if (!frames->IsActive(GUIFrameID::MainUIFrame)) frames->Active(GUIFrameID::MainUIFrame);
            else if (MainUIFrame::Instance) MainUIFrame::Instance->CheckNiewbieGuide();
        }
    }
    // Cleared after the follow-ups, so the next ordinary close makes no backup.
    bUpgrading = false;
}
