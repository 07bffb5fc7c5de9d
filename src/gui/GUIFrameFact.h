#pragma once
// Builds the screens in their groups at the fixed points of start-up.
#include "engine/core/Task.h"

class GUIFrameFact {
public:
    // The login screen, then the loading screen.
    static engine::Task<void> BuildUndeadGUI();
    // The message box.
    static engine::Task<void> BuildGlobalUI();
    // The 39 game screens, one after the other, in their fixed order.
    static engine::Task<void> BuildBuildingUI();
    static void BuildBundleGUI() {}
};
