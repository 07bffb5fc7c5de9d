#pragma once
// Reports a click on a widget whose name alone does not identify it: tries its
// own name, then its parent's name, "/" and its own.
#include "engine/core/Component.h"

class NBGResponder : public engine::Component {
public:
    NBGResponder();
    void OnClick();
};
