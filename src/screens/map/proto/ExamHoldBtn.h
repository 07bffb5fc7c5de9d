#pragma once
// The exam prototype's hold button: each press toggles working on the question.
#include "engine/core/Component.h"

#include <cstdint>

class ExamHoldBtn : public engine::Component {
public:
    ExamHoldBtn();
    void ReadProps(const engine::PropertyBag& p) override;
    void OnPress(bool pressed);

    int32_t type = 0;
};
