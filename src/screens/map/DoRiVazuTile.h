#pragma once
// One tile of the city board: its place on the ring, its kind, the token's
// rotation on it and what waits there (0 nothing, 1 the drink on the way).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>

class DoRiVazuTile : public engine::Component {
public:
    struct TileInfo {
        int32_t idx = 0;
        int32_t type = 0;
        engine::Transform* transform = nullptr;
        // The move sign shown on the tiles of a coming move, and its object (the child "moveSign").
        bool moveSignShown = false;
        engine::Handle<engine::GameObject> moveSignRenderer;
        void ShowMoveSign(bool show);
        engine::Vector3 playerRotation{0.0f};
        int32_t eventType = 0;
    };

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    TileInfo info;
};
