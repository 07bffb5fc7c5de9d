#pragma once
// A couple bond cell: the pilot and the hostess of a bond, whether each is
// employed and where they fly, and whether the bond is achieved.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class PeopleBondItem : public engine::Component {
public:
    void Awake() override;
    void Initialize(int32_t peopleId1, int32_t peopleId2);
    void Refresh();

    engine::Handle<engine::UISprite> sp_curPilot, sp_curPilotBg, sp_curHostress, sp_curHostressBg, sp_hint;
    engine::Handle<engine::UILabel> lb_pilotNameAvatar, lb_pilotStatus, lb_pilotName, lb_hostressNameAvatar,
        lb_hostressStatus, lb_hostressName, lb_hint, lb_effect1, lb_effect2;
    std::vector<engine::Handle<engine::UISprite>> curPilotStars, curHostressStars;
    int32_t peopleId1 = 0;
    int32_t peopleId2 = 0;
};
