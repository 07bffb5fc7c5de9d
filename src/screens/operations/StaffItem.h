#pragma once
// One cell of the staff list: an employee (or a person not hired, locked),
// whose tap sends its message with the person's id. The route detail screen's
// crew chooser derives from it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class PeopleConfig;
struct PBViewEmployee;

class StaffItem : public engine::Component {
public:
    StaffItem();
    void Awake() override;

    virtual void Initialize(std::shared_ptr<PBViewEmployee> ve);
    virtual void Initialize(const std::shared_ptr<PeopleConfig>& cfg);
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    void RefreshStars();
    void RefreshMood();
    void ShowJob();
    void OnClick();

    engine::Handle<engine::UILabel> lb_level, lb_name;
    engine::Handle<engine::UISprite> sp_icon, sp_bg, sp_mood;
    std::vector<engine::Handle<engine::UISprite>> sp_stars;
    std::string msgName = "ClickStaffItemMsg";
    std::shared_ptr<PBViewEmployee> data;
    bool bLocked = false;
};
