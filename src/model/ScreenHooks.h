#pragma once
// The screens the company rules open, close and refresh, and what the rules read of
// them. The rules keep their conditions (which screen is open, in which order); the
// game installs the set that reaches the screens, each call a no-op while its screen
// is not built. The defaults stand for no screen at all.
#include <cstdint>
#include <memory>
#include <string>

struct GameTime;
struct PBPassengers;
struct PBViewUser;

class ScreenHooks {
public:
    virtual ~ScreenHooks() = default;

    // The frame manager.
    virtual bool IsFrameActive(int frameId) { return false; }
    virtual void ActiveFrame(int frameId) {}
    virtual void DeActiveFrame(int frameId) {}
    virtual void SendGuiMsg(const std::string& msg) {}
    // No screen that takes the player's taps is open.
    virtual bool CanResponseClick() { return true; }

    // The resource bar and the main screen.
    virtual void RefreshResbarResource() {}
    // Every resource bar shows an income, on its first or its second line.
    virtual void ShowResBarIncome(int32_t amount, int32_t wayId, bool secondLine) {}
    virtual void RefreshAccleration() {}
    virtual void UpdateTaskBar() {}
    virtual void RefreshMainButtons() {}
    virtual void RefreshTodayAdvMana() {}
    virtual void ShowAirplaneAnimation(int32_t airplaneLevel) {}
    // The main screen shows its buttons again and checks which guide comes next.
    virtual void ShowMainButtonsAndCheckGuide() {}
    virtual bool MainShowsSpecialGroup() { return false; }
    // The price shown with a cost checks again whether the player has enough.
    virtual void RecheckShownPrice() {}

    // The other screens.
    virtual void RefreshCityEnergy() {}
    virtual void EndBoardAutoMove() {}
    virtual void RefreshStaffTrain() {}
    // The staff screen leaves its choosing mode for the hostess list.
    virtual void LeaveStaffSelectMode() {}
    virtual bool StaffChoseTrainBook1() { return false; }
    virtual void RefreshAccumulateReward() {}
    virtual void OnRaisePriceCompleted() {}
    virtual void RefreshRouteList(bool all) {}
    virtual void RefreshMapNewRoute() {}
    virtual void RefreshCompanyLevelPreview() {}
    virtual void MarkLevelPreviewUpgrading() {}
    virtual void ResetLevelPreviewPage() {}
    virtual void RefreshFood() {}
    virtual void RefreshKitchenLines() {}
    virtual void CloseFoodSpeedUpGroup() {}
    virtual void RefreshKitchenLineFoodCount(int32_t lineId) {}
    // The kitchen screen shows its production page.
    virtual bool FoodShowsProductionPage() { return false; }
    // A downloaded cloud save waits for the settings screen's confirmation.
    virtual void CloudSaveDownloaded(std::shared_ptr<PBViewUser> user, std::shared_ptr<GameTime> time,
                                     std::shared_ptr<PBPassengers> passengers) {}
};
