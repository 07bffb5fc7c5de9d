#pragma once
// A label counting to a number at 10, 500 or 5000 per second by the size of the change.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine {
class UILabel;
}

class EffectForNumberChange : public engine::Component {
public:
    using ProcessComplete = std::function<void()>;
    engine::Handle<engine::UILabel> lb_text;
    int32_t src = 0;
    int32_t dest = 0;
    float lastNumber = 0.0f;
    bool bShowChange = false;
    int32_t numberDeltaPerSec = 0;
    ProcessComplete onComplete;

    void Init(int32_t _src, int32_t _dest, ProcessComplete _onComplete);
    void Awake() override;
    void Update() override;
};
