#pragma once
// The hidden component that steps the tweens each frame; its end ends them.
#include "engine/core/Component.h"

namespace engine {

class TweenRunner : public Component {
public:
    void Update() override;
    void OnDestroy() override;
    // Makes the runner object when the current engine has none.
    static void Ensure();
};

}  // namespace engine
