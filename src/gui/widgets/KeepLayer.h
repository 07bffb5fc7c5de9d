#pragma once
#include "engine/core/Component.h"

#include <cstdint>

// Keeps every active object of its tree on one render layer.
class KeepLayer : public engine::Component {
public:
    void Update() override;
    int32_t layerId = 0;
};
