#pragma once
// A scene object the battle handler can drag, which it puts back where it started.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class DraggableObj : public engine::Component {
public:
    engine::Vector3 startPos{0.0f};

    void Awake() override { startPos = transform()->position(); }
    // Back on the draggable layer, at its start.
    void ResetPos();
    virtual bool Show() const;
    virtual void Show(bool show);
};
