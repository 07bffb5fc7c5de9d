/*
 * Answers questions from the shared UI services and passes their news to the screens, through one
 * object that keeps no state of its own. Values are read from and written to the screens' static
 * members or their static Instance pointers. Where an instance is used its pointer is tested
 * first, so a call that comes while that screen does not exist changes nothing or yields null.
 */
#include "screens/ScreensGuiListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/UnlockConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/activity/UnlockNotificationFrame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/PairMatchGameFrame.h"

namespace {
class ScreensGuiListener final : public GuiListener {
public:
    // The pointer aims at the frame's own list, so it holds only while that frame lives; null
    // means an unknown kind or no frame.
    const std::vector<std::shared_ptr<MainTaskConfig>>* CampaignTasks(int kind) override {
        if (kind == 1) return Commersial1Frame::Instance ? &Commersial1Frame::Instance->tasks : nullptr;
        if (kind == 2) return Commersial2Frame::Instance ? &Commersial2Frame::Instance->tasks : nullptr;
        return nullptr;
    }
    int32_t CampaignTicketPicture() override { return Commersial1Frame::TicketSurfix(); }
    bool MainSpecialGroupShown() override { return MainUIFrame::bShowSpecialGroup; }
    void OfflineIncomeShown() override {
        if (MainUIFrame::Instance) MainUIFrame::Instance->bShowOfflineBenefits = false;
    }
    void OfflineIncomeLeftPending() override {
        if (MainUIFrame::Instance) {
            MainUIFrame::Instance->ShowOfflineBenifitBtn(true);
            MainUIFrame::Instance->bShowOfflineBenefits = true;
        }
    }
    // Replaces the whole list, so entries left from an earlier notice are not shown with this one.
    void UnlockNoticeChosen(const UnlockConfig& entry) override { UnlockNotificationFrame::unlockFunctions = {entry}; }
    void PairPatternArrived(int32_t index) override {
        if (PairMatchGameFrame::Instance) PairMatchGameFrame::Instance->OnPairPatternVFXFlyComplete(index);
    }
    void SubDialogClosed() override {
        // A spot unlock that waited for the sub-dialog is shown now.
        Game* g = App::Instance() ? App::Game() : nullptr;
        // Each link is tested in turn, because the dialog may close while no game is running.
        GUIFrameMgr* mgr = g ? g->GUIFrameMgr() : nullptr;
        if (mgr && mgr->IsActive(GUIFrameID::CityDetailFrame) && CityDetailFrame::Instance)
            CityDetailFrame::Instance->CheckPendingUnlockSpot();
    }
};
}  // namespace

std::unique_ptr<GuiListener> MakeScreensGuiListener() { return std::make_unique<ScreensGuiListener>(); }
