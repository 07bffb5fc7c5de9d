#pragma once
// Holds one int that identifies an item object for its view.
#include "engine/core/Component.h"
#include "engine/ui/PropertyBag.h"

class ItemWithData : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override { data = p.GetInt("data", data); }
    int data = 0;
};
