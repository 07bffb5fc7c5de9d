#pragma once
// Registers the template path of every screen of the screen table with the screen builder.
#include <string>

class GuiAssetRegister {
public:
    static void RegisterGuiFrameCommonAssetes();
    static void RegisterCommonFrame(int id, const std::string& assetName);
};
