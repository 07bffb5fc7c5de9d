#pragma once
#include "engine/core/Component.h"
#include "engine/core/OwnedField.h"

// The first instance keeps its object across scene loads; every later one destroys its own.
class Immortal : public engine::Component {
public:
    void Awake() override;
    // Instances woken in the current engine's run.
    static constexpr engine::OwnedValue<struct ImmortalRefTag, int> ref_ID{};
    int my_ref_ID = 0;
};
