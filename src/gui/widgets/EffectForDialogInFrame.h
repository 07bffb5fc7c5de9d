#pragma once
// A dialog that pops in (scale 1.5 to 1, fading in) and out (1.2 to 0.5, fading out).
#include "engine/core/Component.h"

class EffectForDialogInFrame : public engine::Component {
public:
    EffectForDialogInFrame();
    void Show();
    void Hide(bool bAtOnce);
    void OnEnable() override;
};
