/*
 * Feeds each screen table row that names a template to the frame builder under its screen id;
 * without a game or frame manager the registration is silently skipped.
 */
#include "gui/GuiAssetRegister.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameBuilder.h"
#include "gui/GUIFrameMgr.h"
#include "gui/ScreenRows.h"

void GuiAssetRegister::RegisterGuiFrameCommonAssetes() {
    for (const ScreenRow& row : InstalledScreenRows())
        if (row.templateName) RegisterCommonFrame(row.id, row.templateName);
}

void GuiAssetRegister::RegisterCommonFrame(int id, const std::string& assetName) {
    Game* game = App::Game();
    if (game && game->GUIFrameMgr()) game->GUIFrameMgr()->GUIFrameBuilder()->RegisterGuiAsset(id, assetName);
}
