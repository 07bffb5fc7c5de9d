#pragma once
#include "engine/core/Component.h"

// The first instance keeps its object across scene loads; every later one destroys its own.
class Immortal : public engine::Component {
public:
    void Awake() override;
    static inline int ref_ID = 0;
    int my_ref_ID = 0;
};
