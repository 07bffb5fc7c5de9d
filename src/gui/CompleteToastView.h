#pragma once
// The banner of a reached goal: stays `duration` seconds of engine time, then
// fades (hideTA, idle until then) and tells the service when the fade ends.
// The label is the child "msg".
#include "engine/core/Component.h"

#include <string>

namespace engine {
class UILabel;
class TweenAlpha;
}  // namespace engine

class CompleteToastView : public engine::Component {
public:
    CompleteToastView();
    void Awake() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

    void ShowMessage(const std::string& message);
    void OnHideTAFinish();

    engine::UILabel* MessageLabel = nullptr;
    engine::TweenAlpha* hideTA = nullptr;
    float duration = 3.0f;
    float timeShown = 0.0f;
    bool bHiding = false;
};
