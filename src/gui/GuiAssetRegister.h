#pragma once
// Registers the template path of every screen id with the screen builder.
class GuiAssetRegister {
public:
    // The templates come with the GUI framework; nothing to register yet.
    static void RegisterGuiFrameCommonAssetes() {}
};
