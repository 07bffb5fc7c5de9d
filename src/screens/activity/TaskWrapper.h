#pragma once
// The view of the task screen: the list of current main tasks and the
// accumulated-reward bar, which grows to its new width in one second.
#include "gui/ViewNames.h"
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

class TaskWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    TaskWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;

    void InitMainTaskUI();
    void RefreshAccumulateReward();
    // The list, then the bar.
    void Refresh();

    engine::Handle<engine::UISprite> sp_progress;
    engine::Handle<engine::UILabel> lb_progress;
    engine::Handle<engine::UISprite> sp_rewardIcon;
    engine::Handle<engine::UILabel> lb_rewardCount;
    std::string itemPrefab = "Prefab/MainTaskItem";
    engine::Handle<engine::UIGrid> itemGrid;
    LocalizationLabels localization;
    int32_t progressBarMaxWidth = 400;
    int32_t progressBarMinWidth = 52;
    bool bPlayingBarAnimation = false;
    int32_t barAnimDestWidth = 0;
    int32_t barAnimStartWidth = 0;
    float barAnimWidth = 0.0f;
    float barAnimSpeed = 30.0f;
};
