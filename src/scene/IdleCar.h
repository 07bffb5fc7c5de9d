#pragma once
// An ambient car on the airport road; the scene switches its lights at dusk and dawn.
#include "engine/core/Component.h"

class IdleCar : public engine::Component {
public:
    bool bLightOn = false;
    void ShowLight(bool bShow) { bLightOn = bShow; }
};
