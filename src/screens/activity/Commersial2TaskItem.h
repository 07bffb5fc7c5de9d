#pragma once
// A daily task of the card-board campaign: name, progress, the lottery tickets it
// pays and the claim button (claimable once its day's count is reached).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>

namespace engine {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine
class MainTaskConfig;

class Commersial2TaskItem : public engine::Component {
public:
    Commersial2TaskItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(const std::shared_ptr<MainTaskConfig>& task);
    void OnClick();

    engine::Handle<engine::UILabel> lb_name;
    engine::Handle<engine::UILabel> lb_progress;
    engine::Handle<engine::UILabel> lb_reward;
    engine::Handle<engine::UISprite> sp_type;
    engine::Handle<engine::UISprite> sp_reward;
    engine::Handle<engine::UILabel> lb_btn;
    engine::Handle<engine::UIWidget> sp_btn;
    std::shared_ptr<MainTaskConfig> task;
    bool claimable = false;
};
