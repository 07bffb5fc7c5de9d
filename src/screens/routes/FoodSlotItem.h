#pragma once
// One of a route's three food slots; a tap opens the food chooser for it.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

class FoodSlotItem : public engine::Component {
public:
    FoodSlotItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(int32_t food);
    void OnClick();

    int32_t idx = 0;
    int32_t category = 0;
    std::string msgName;
    int32_t foodId = 0;
};
