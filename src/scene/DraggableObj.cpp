/*
 * Puts a dragged object back on layer 9 at its recorded start, and toggles its active state.
 */
#include "scene/DraggableObj.h"

#include "engine/core/GameObject.h"

void DraggableObj::ResetPos() {
    gameObject()->SetLayer(9);
    transform()->SetPosition(startPos);
}

bool DraggableObj::Show() const { return gameObject()->activeSelf(); }
void DraggableObj::Show(bool show) { gameObject()->SetActive(show); }
