/*
 * Keeps the start position that ResetPos returns to, and shows or hides the body object while the
 * component itself stays active. The link to a slot and that slot's bTaken flag are changed
 * together in MySlot.
 */
#include "scene/proto/DraggableObj.h"

#include "scene/proto/SceneSlot.h"

#include "engine/core/GameObject.h"

// The start is known from the moment the object exists, and taken again when it starts.
void DraggableObj::Awake() {
    // A body already set is kept; otherwise whatever Find returns for "body" is used.
    if (!trans_body) trans_body = gameObject()->Find("body");
    startPos = transform()->position();
}

void DraggableObj::DoStart() { startPos = transform()->position(); }

void DraggableObj::ResetPos() {
    gameObject()->SetLayer(kLayer);
    transform()->SetPosition(startPos);
}

bool DraggableObj::Show() const {
    engine::GameObject* body = trans_body.Get();
    return body && body->activeSelf();
}

void DraggableObj::Show(bool value) {
    if (engine::GameObject* body = trans_body.Get()) body->SetActive(value);
}

void DraggableObj::MySlot(SceneSlot* slot) {
    if (slot) slot->bTaken = true;
    else if (SceneSlot* old = mySlot.Get()) old->bTaken = false;
    // Stored last, because the branch above still needs the old handle to free its slot.
    mySlot = slot;
}
