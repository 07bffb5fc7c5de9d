/*
 * Reads a tile's data from the scene and links its TileInfo to the live objects, through which the
 * board switches the move sign.
 */
#include "screens/map/DoRiVazuTile.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void DoRiVazuTile::ReadProps(const engine::PropertyBag& p) {
    info.idx = p.GetInt("idx", info.idx);
    info.type = p.GetInt("type", info.type);
    info.playerRotation = p.GetVector3("playerRotation", info.playerRotation);
}

void DoRiVazuTile::Awake() {
    info.transform = gameObject()->transform();
    if (engine::Transform* sign = info.transform->Find("moveSign")) {
        info.moveSignRenderer = engine::Handle<engine::GameObject>(sign->gameObject());
        // Applies a state that ShowMoveSign may have stored before the sign was found.
        sign->gameObject()->SetActive(info.moveSignShown);
    }
}

void DoRiVazuTile::TileInfo::ShowMoveSign(bool show) {
    moveSignShown = show;
    if (engine::GameObject* go = moveSignRenderer.Get()) go->SetActive(show);
}
