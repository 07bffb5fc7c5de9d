#include "design/GameConfig.h"

#include "engine/core/Engine.h"

const GameConfig::PlayerFlags& GameConfig::Flags() {
    static constexpr PlayerFlags kFirst{};
    const PlayerFlags* f = MutableFlags();
    return f ? *f : kFirst;
}

GameConfig::PlayerFlags* GameConfig::MutableFlags() { return engine::Engine::CurrentOwned<PlayerFlags>(); }
