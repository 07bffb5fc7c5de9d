#pragma once
// The view of the promotion game: the price, the promised passengers, the
// start button and the two-second progress bar.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UIProgressBar;
}  // namespace engine

class PromotionGameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    PromotionGameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Init();
    void StartPromotion();
    void ShowResult();

    static constexpr float kResultSeconds = 2.0f;

    engine::Handle<engine::GameObject> startBtn, progressGroup, ps_success;
    engine::Handle<engine::UILabel> lb_cost, lb_passengerCount;
    engine::Handle<engine::UIProgressBar> pbar;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    bool bInProgress = false;
    float speed = 0.5f;
};
