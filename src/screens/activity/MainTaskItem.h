#pragma once
// One current main task of the task screen: its name, description, reward,
// and the go, build or claim button its state calls for.
#include "gui/LocalizationLabels.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

class MainTaskConfig;
class TaskWrapper;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class MainTaskItem : public engine::Component {
public:
    MainTaskItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(std::shared_ptr<MainTaskConfig> info, TaskWrapper* wrapper);
    void OnClickGoBtn();
    void OnClick();

    engine::Handle<engine::UILabel> ahName;
    engine::Handle<engine::UILabel> ahDesc;
    engine::Handle<engine::UISprite> sp_taskType;
    engine::Handle<engine::GameObject> goBtn;
    engine::Handle<engine::GameObject> buildBtn;
    engine::Handle<engine::GameObject> getRewardBtn;
    engine::Handle<engine::UILabel> price_build;
    engine::Handle<engine::UISprite> sp_reward;
    engine::Handle<engine::UILabel> lb_reward;
    engine::Handle<engine::GameObject> notDoneGo;
    // The entry's shine: the template's own, not driven by code.
    engine::Handle<engine::UISprite> sp_vfx;
    LocalizationLabels localization;
    std::shared_ptr<MainTaskConfig> myInfo;
    engine::Handle<TaskWrapper> uiWrapper;
    bool bCanGetReward = false;
};
