#pragma once
// Plays the grid-cell appearance over an explicit list of widgets (the parts of a dialog) each time its object becomes active.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/UIGrid.h"

#include <vector>

namespace engine {
class UIWidget;
}

class EffectForPartShownByOrder : public engine::Component {
public:
    engine::UIGrid::ECeilTweenType ceilTweenType = engine::UIGrid::ECeilTweenType::None;
    bool bDoTweenOnce = false;
    engine::UIGrid::CeilTweenInfo ceilTweenInfo;
    float delayToShow = 0.5f;
    bool bInverse = false;
    std::vector<engine::Handle<engine::UIWidget>> parts2Show;
    bool bExecuting = false;

    void CeilsAppear();
    void OnEnable() override { CeilsAppear(); }
    void ReadProps(const engine::PropertyBag& p) override;
};
