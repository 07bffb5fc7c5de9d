#pragma once
// The board's die: it replays the recorded throw of the face the board has
// already chosen, some samples per frame, then tells the board and hides.
#include "screens/map/saveDiceData.h"

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>

class diceReplay : public engine::Component {
public:
    diceReplay();
    void Awake() override;
    void Update() override;

    // Loads the throw of face `number` ("dice/dice<number>") and replays it from its first sample.
    engine::Task<void> ReplayV2(int32_t number);

    // Where the replayed die stands relative to the recorded positions.
    static inline const engine::Vector3 kOffset{-1.0f, 0.5f, -1.0f};

    bool bReplaying = false;
    int32_t replayFrame = 0;
    std::optional<saveDiceData> saveData;
    int32_t frameInterval = 1;

private:
    // Counts replays so that a newer one wins over a load still under way.
    int32_t replaySerial = 0;
};
