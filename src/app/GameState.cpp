/*
 * The default entry completes at once and ignores its parameter.
 */
#include "app/GameState.h"

engine::Task<void> GameState::Enter(std::shared_ptr<GameStateParam>) { return engine::Task<void>::CompletedTask(); }
