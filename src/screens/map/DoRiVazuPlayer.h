#pragma once
// The token of the city board: it hops from tile to tile in a straight line,
// one hop per `DoRiVazuMgr::moveDurationPerTile` seconds.
#include "screens/map/DoRiVazuTile.h"

#include "engine/core/Component.h"

class DoRiVazuPlayer : public engine::Component {
public:
    DoRiVazuPlayer();
    void Update() override;

    void MoveTile(DoRiVazuTile::TileInfo* tile);
    void OnMoveTileCompleted();

    DoRiVazuTile::TileInfo* currentTile = nullptr;
    bool bHopping = false;

private:
    engine::Vector3 from{0.0f}, to{0.0f};
    float hopTime = 0.0f;
};
