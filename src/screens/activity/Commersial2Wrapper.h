/*
 * Declares the component behind the campaign screen, which holds references to widgets and very
 * little state of its own. ReadProps fills the handles, and Start then needs them to set up the
 * toggles and first page. The board, tickets and tasks live in the frame and the user's data, so
 * the Refresh methods can be called again at any time to redraw from there.
 */
#pragma once
// The view of screen 72: three pages (tasks, the card board, the shop) chosen by
// toggles, the ticket counters and the campaign's countdown.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class UIToggle;
class UIWidget;
}  // namespace engine
class BingoItem;
class Commersial2ShopItem;
class recruitResult;
class commersialRewardItem4Used;

class Commersial2Wrapper : public engine::Component {
public:
    // The operation names; they must agree with those the constructor exposes.
    static const ViewNames kNames;
    Commersial2Wrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void FixedUpdate() override;

    void RefreshPage();
    void ChangePage(int32_t page);
    void ResetPage();
    void ShowTaskGroup();
    void ShowGame();
    void ShowReward();
    void RefreshTicket();
    void RefreshTasks();
    void RefreshRewards();
    void SetLotteryPackPrice();
    void RefreshGameBoard();
    void InitAddonRewards();
    void RefreshAddonRewards();
    void ShowRowEffect(int32_t row);
    void ShowColEffect(int32_t col);
    void TryResetBoard();
    void ResetGameBoard();
    void PendingResetBoardDone();
    // A page toggle changed (ignored while the view sets its toggles up).
    void changeType(int32_t page, bool on);
    // The countdown label; at the end the screen closes.
    void RefreshTimeLeft();

    LocalizationLabels localization;
    std::vector<engine::Handle<engine::UIToggle>> toggles;
    std::vector<engine::Handle<engine::GameObject>> pages;
    // Indexed by board cell, six per row, with the sixth card and the sixth row as bonuses.
    std::vector<engine::Handle<BingoItem>> cards;
    std::vector<engine::Handle<commersialRewardItem4Used>> addonRewards;
    std::vector<engine::Handle<Commersial2ShopItem>> shopItems;
    engine::Handle<engine::UILabel> lb_ticket;
    engine::Handle<engine::UISprite> sp_ticket;
    engine::Handle<engine::UILabel> lb_lottery;
    engine::Handle<engine::UILabel> lb_used;
    engine::Handle<engine::UIWidget> sp_progress;
    engine::Handle<engine::UILabel> lb_pack1;
    engine::Handle<engine::UILabel> lb_pack2;
    engine::Handle<engine::UILabel> lb_time;
    engine::Handle<engine::GameObject> taskGrid;
    engine::Handle<engine::GameObject> taskEmpty;
    // Names the entry that RefreshTasks adds to the grid for each task.
    std::string taskItem;
    engine::Handle<engine::GameObject> peopleDetail;
    engine::Handle<recruitResult> peopleCard;
    engine::Handle<engine::GameObject> pilotAvatar;
    engine::Handle<engine::GameObject> hostessAvatar;

    int32_t openType = 0;
    // True from construction until Start has set the toggles, and again during ResetPage.
    bool initializingToggle = true;
    // Height of the progress bar with no ticket used; progressMax is its upper limit.
    int32_t progressDeviant = 5;
    int32_t progressMax = 305;

private:
    // Set once when the countdown runs out and never cleared.
    bool ended = false;
};
