#pragma once
// An object of the battle scene the player drags into a slot; a cleared drag
// puts it back where it started.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class SceneSlot;

class DraggableObj : public engine::Component {
public:
    void Awake() override;
    void Start() override { DoStart(); }

    // Remembers where the object starts.
    void DoStart();
    void ResetPos();
    virtual void InitSprite() {}
    virtual bool Show() const;
    virtual void Show(bool value);
    SceneSlot* MySlot() const { return mySlot.Get(); }
    // The new slot is taken; none frees the one held.
    void MySlot(SceneSlot* slot);
    bool CanDrag() const { return bCanDrag; }
    void CanDrag(bool value) { bCanDrag = value; }

    static constexpr int32_t kLayer = 9;

    engine::Vector3 startPos{0.0f};
    engine::Handle<SceneSlot> mySlot;
    engine::Handle<engine::GameObject> trans_body;
    bool bCanDrag = true;
};
