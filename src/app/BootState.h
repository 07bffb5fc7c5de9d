#pragma once
#include "app/GameState.h"

// Loads the texts and design tables, builds the first screens, then moves on to the download state.
class BootState : public GameState {
public:
    BootState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;
    engine::Task<void> GamePrepare();
    void RegisterGuiAssets();
};
