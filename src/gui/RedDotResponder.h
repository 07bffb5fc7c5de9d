#pragma once
// Marks its badge ("dot", the RedDotItem on the child "dot" or on this object) read when tapped.
#include "engine/core/Component.h"

class RedDotItem;

class RedDotResponder : public engine::Component {
public:
    RedDotResponder();
    void Awake() override;
    void OnClick();

    RedDotItem* dot = nullptr;
};
