#pragma once
// A food of the storage in a chooser, with its count; the empty entry has no food.
#include <cstdint>

#include "engine/core/Component.h"

class FoodStorageItem : public engine::Component {
public:
    FoodStorageItem();
    void Init(int32_t food, int32_t count);
    void RefreshCount();
    void OnClick();

    int32_t foodId = 0;
    int32_t count = 0;
};
