#pragma once
// An entry of the facility build list; a tap asks to build it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class AirPortItem : public engine::Component {
public:
    AirPortItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Initialize(int32_t type, int32_t level, bool bAllDone);
    // Red when the player cannot afford it.
    void RefreshPrice();
    void OnClick();

    std::string msgName;
    int32_t data = 0;
    int32_t price = -1;
};
