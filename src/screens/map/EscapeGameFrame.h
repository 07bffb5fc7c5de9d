#pragma once
// The escape game of the board's punish tiles: a car slides along a track,
// one button starts and stops it, and stopping inside the safe zone escapes.
// A failed game costs a fine.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>

class EscapeGameFrame : public GUIFrame {
public:
    explicit EscapeGameFrame(int id = GUIFrameID::EscapeGameFrame);
    ~EscapeGameFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::escapeGameFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void OnGameDone(bool success);
    int32_t Status() const { return status; }
    int32_t Difficulty() const { return difficulty; }

    int32_t status = 0;
    int32_t difficulty = 0;
    bool bSuccess = false;
    bool bChecking = false;
    // The fine of the last failed game (0 when none was taken).
    int32_t fineTaken = 0;

private:
    void CloseMsg();
};
