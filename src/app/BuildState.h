#pragma once
#include "app/GameState.h"

// The airport state, where the game is played in the scene "main".
class BuildState : public GameState {
public:
    enum class Mode { normal };
    BuildState();
    engine::Task<void> Enter(std::shared_ptr<GameStateParam> param) override;

    // True when the login loaded a save or a backup, false for a new game.
    static inline bool bLoadGame = false;
    // Set by the server-time reply in the login state: the entry passes the server date on.
    bool bShouldUpdateServerDateTime = false;
    // Offline earnings found during the login; the state shows them on entry.
    static inline bool bPendingShowOfflineBenefits = false;
    float loadTimePassengers = 0.5f;
    Mode mode = Mode::normal;
    bool NeedSaveLocalBuildingData = true;
};
