/*
 * Sets the layer again every frame, so newly added children follow; an inactive object ends the
 * descent into its branch.
 */
#include "gui/widgets/KeepLayer.h"

#include "engine/core/GameObject.h"

namespace {
void SetLayerOfActiveTree(engine::GameObject* go, int32_t layer) {
    if (!go || !go->activeInHierarchy()) return;
    go->SetLayer(layer);
    for (int32_t i = 0; i < go->childCount(); ++i) SetLayerOfActiveTree(go->GetChild(i), layer);
}
}  // namespace

void KeepLayer::Update() { SetLayerOfActiveTree(gameObject(), layerId); }
