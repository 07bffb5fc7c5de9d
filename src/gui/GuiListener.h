#pragma once
// What the shared UI services ask of and tell the screens: the sponsor campaigns' task
// lists for the red dots, the main screen's offline-income button, the notice to show,
// a flown pair pattern, a closed sub-dialog. The screens sit above gui, so gui speaks to
// them through this listener, which the application installs at start; with none
// installed nobody is told and every question has its empty answer.
#include "engine/core/InstalledListener.h"

#include <cstdint>
#include <memory>
#include <vector>

class MainTaskConfig;
class UnlockConfig;

class GuiListener : public engine::InstalledListener<GuiListener> {
public:
    virtual ~GuiListener() = default;

    // The task list of the open sponsor campaign of kind 1 or 2, or null while it has none.
    virtual const std::vector<std::shared_ptr<MainTaskConfig>>* CampaignTasks(int kind) { return nullptr; }
    // The picture number of the first campaign's ticket.
    virtual int32_t CampaignTicketPicture() { return 0; }
    // Whether the main screen shows its special group (no daily notice then).
    virtual bool MainSpecialGroupShown() { return false; }
    // The offline-income dialog opened, or was closed with the income still pending.
    virtual void OfflineIncomeShown() {}
    virtual void OfflineIncomeLeftPending() {}
    virtual void UnlockNoticeChosen(const UnlockConfig& entry) {}
    virtual void PairPatternArrived(int32_t index) {}
    virtual void SubDialogClosed() {}
};
