#pragma once
// Builds the screens in their groups at the fixed points of start-up, each
// frame awaited before the next, so frames are created and registered in the
// order of the screen table.
#include "gui/GUIFrame.h"

#include "engine/core/Task.h"

#include <functional>
#include <memory>

enum class ScreenGroup;

class GUIFrameFact {
public:
    template <class T>
    static engine::Task<void> BuildFrame(int id) {
        return Build(id, [id] { return std::unique_ptr<GUIFrame>(new T(id)); });
    }
    // The login screen, then the loading screen.
    static engine::Task<void> BuildUndeadGUI();
    // The message box.
    static engine::Task<void> BuildGlobalUI();
    // The 39 game screens, one after the other, in their fixed order.
    static engine::Task<void> BuildBuildingUI();
    static void BuildBundleGUI() {}

    static void DestroyFrame(int id);
    static void DestroyGlobalUI();
    static void DestroyBuildingUI();
    static void DestroyBundleGUI() {}

private:
    static engine::Task<void> BuildGroup(ScreenGroup group);
    static engine::Task<void> Build(int id, std::function<std::unique_ptr<GUIFrame>()> make);
};
