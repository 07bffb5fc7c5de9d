#pragma once
// The view of the facility build list: one entry per facility the player may build next.
#include "gui/ViewNames.h"
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class AirPortItem;

class AirPortWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    AirPortWrapper();
    void Awake() override;
    void Start() override;
    void InitItems();
    void AddItem(int32_t type, int32_t level, bool bAllDone);

    std::vector<AirPortItem*> items;
};
