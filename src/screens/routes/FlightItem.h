#pragma once
// A flight entry's marker component: it does nothing; templates may carry it.
#include "engine/core/Component.h"

class FlightItem : public engine::Component {
public:
    void Start() override {}
    void Update() override {}
};
