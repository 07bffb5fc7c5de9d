#include "app/BuildState.h"

#include "app/GameStateID.h"
#include "app/UIDebugger.h"

BuildState::BuildState() : GameState(GameStateID::ST_BUILDING) {}

engine::Task<void> BuildState::Enter(std::shared_ptr<GameStateParam>) {
    // The airport objects, aeroplanes and screens come with the airport scene.
    UIDebugger::UpdateUIDebugString("", 1);
    return engine::Task<void>::CompletedTask();
}
