/*
 * Moves the token one hop at a time: MoveTile sets the ends of the hop, Update carries it along,
 * and the arrival goes to the board, which may order the next hop.
 */
#include "screens/map/DoRiVazuPlayer.h"

#include "screens/map/DoRiVazuMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

DoRiVazuPlayer::DoRiVazuPlayer() {
    ExposeOperation("OnMoveTileCompleted", [this](const engine::Variant&) { OnMoveTileCompleted(); });
}

void DoRiVazuPlayer::MoveTile(DoRiVazuTile::TileInfo* tile) {
    DoRiVazuMgr* mgr = DoRiVazuMgr::instance;
    if (!tile || !mgr) return;
    currentTile = tile;
    transform()->SetLocalEulerAngles(tile->playerRotation);
    auto& path = mgr->pathTiles;
    if (auto it = std::find(path.begin(), path.end(), tile); it != path.end()) path.erase(it);
    from = transform()->position();
    // A tile without a transform keeps the token in place, but the arrival is still reported.
    to = tile->transform ? tile->transform->position() : from;
    hopTime = 0.0f;
    bHopping = true;
}

void DoRiVazuPlayer::Update() {
    if (!bHopping) return;
    DoRiVazuMgr* mgr = DoRiVazuMgr::instance;
    const float duration = mgr ? mgr->moveDurationPerTile : 1.0f;
    hopTime += engine::Time::deltaTime;
    const float t = duration > 0.0f ? std::min(hopTime / duration, 1.0f) : 1.0f;
    transform()->SetPosition(from + (to - from) * t);
    if (t >= 1.0f) {
        // Cleared before the report, because that can start the next hop, which sets the flag
        // again.
        bHopping = false;
        OnMoveTileCompleted();
    }
}

void DoRiVazuPlayer::OnMoveTileCompleted() {
    if (DoRiVazuMgr::instance && currentTile) DoRiVazuMgr::instance->OnPlayerReachedTile(*currentTile);
}
