#pragma once
// A daily task of either sponsor campaign: its name, progress and reward, and the
// button that takes the reward once the day's count is reached.
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

class MainTaskConfig;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class CommersialTaskItem : public engine::Component {
public:
    CommersialTaskItem();
    void ReadProps(const engine::PropertyBag& p) override;
    // Bound to a task and to the view of campaign `type` (1 or 2).
    void Init(std::shared_ptr<MainTaskConfig> task, engine::Component* wrapper, int32_t type);
    void OnClick();
    // The campaign's view redraws its tasks and tickets.
    void PendingRrefreshWrapper();

    engine::Handle<engine::UILabel> lb_name;
    engine::Handle<engine::UILabel> lb_progress;
    engine::Handle<engine::UISprite> sp_type;
    engine::Handle<engine::UILabel> lb_reward;
    engine::Handle<engine::UISprite> sp_reward;
    engine::Handle<engine::UISprite> sp_btn;
    engine::Handle<engine::UILabel> lb_btn;
    LocalizationLabels localization;

    std::shared_ptr<MainTaskConfig> myInfo;
    engine::Handle<engine::Component> wrapper;
    int32_t wrapperType = 1;
    bool bCanGetReward = false;
    // The reward was asked for and the server has not answered yet.
    bool bClaiming = false;
};
