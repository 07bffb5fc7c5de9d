#pragma once
// The view of screen 71: the countdown, the tickets held, the day's tasks, the
// shop with the edition's two crew members and the crew member's detail card.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

class commersialRewardItem;
class recruitResult;
namespace engine {
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

class Commersial1Wrapper : public engine::Component {
public:
    static const ViewNames kNames;
    Commersial1Wrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override { localization.Apply(); }
    void FixedUpdate() override;

    void RefreshTicket();
    void RefreshTasks();
    void RefreshRewards();
    void ShowPeopleDetail(int32_t peopleId);
    void HidePeopleDetail();
    // The time-left label; false once the campaign has ended.
    bool RefreshTimeLeft();

    engine::Handle<engine::UILabel> lb_timeLeft;
    engine::Handle<engine::UILabel> lb_ticketCount;
    engine::Handle<engine::UISprite> sp_ticket;
    engine::Handle<engine::UITexture> tex_pilot;
    engine::Handle<engine::UITexture> tex_hostress;
    engine::Handle<engine::UIGrid> taskGrid;
    engine::Handle<engine::GameObject> emptyGo;
    std::string taskItemPrefab = "Prefab/CommersialTaskItem";
    std::vector<engine::Handle<commersialRewardItem>> rewardItems;
    engine::Handle<engine::GameObject> peopleDetail;
    engine::Handle<recruitResult> card;
    LocalizationLabels localization;
    bool bEnded = false;
};
