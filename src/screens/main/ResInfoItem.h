#pragma once
// A cash-and-diamond line some templates carry: both in italics, the cash kept
// up to date each frame, the diamonds as they were when it started. Children:
// "cashLabel" and "repLabel".
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>

namespace engine {
class UILabel;
}

class ResInfoItem : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::UILabel* cashLabel = nullptr;
    engine::UILabel* repLabel = nullptr;
    // 64-bit like the company's cash, so a total beyond the int range is shown whole.
    int64_t lastCash = 0;
};
