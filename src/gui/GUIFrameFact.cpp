/*
 * Builds and removes screens through the running game's frame manager. A group build walks the
 * installed screen rows in table order and awaits each matching one, so a later screen can count
 * on the earlier ones being registered. Without a game or a manager, builds and removals quietly
 * do nothing.
 */
#include "gui/GUIFrameFact.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/ScreenRows.h"

engine::Task<void> GUIFrameFact::Build(int id, std::function<std::unique_ptr<GUIFrame>()> make) {
    Game* game = App::Game();
    if (!game || !game->GUIFrameMgr()) co_return;
    co_await game->GUIFrameMgr()->GUIFrameBuilder()->Build(id, std::move(make));
}

engine::Task<void> GUIFrameFact::BuildGroup(ScreenGroup group) {
    for (const ScreenRow& row : InstalledScreenRows()) {
        if (row.group != group || !row.make) continue;
        // The lambda may hold the row by reference because this loop stays suspended, with the row
        // alive, until the awaited build ends.
        co_await Build(row.id, [&row] { return row.make(row.id); });
    }
}

engine::Task<void> GUIFrameFact::BuildUndeadGUI() { co_await BuildGroup(ScreenGroup::undead); }

engine::Task<void> GUIFrameFact::BuildGlobalUI() { co_await BuildGroup(ScreenGroup::global); }

engine::Task<void> GUIFrameFact::BuildBuildingUI() { co_await BuildGroup(ScreenGroup::building); }

void GUIFrameFact::DestroyFrame(int id) {
    Game* game = App::Game();
    GUIFrameMgr* mgr = game ? game->GUIFrameMgr() : nullptr;
    if (!mgr || !mgr->IsRegister(id)) return;
    // UnRegister closes an open frame and unhooks its handlers before Release runs; the frame
    // itself is destroyed when this statement ends.
    if (auto frame = mgr->UnRegister(id)) frame->Release();
}

void GUIFrameFact::DestroyGlobalUI() { DestroyFrame(GUIFrameID::MsgBoxFrame); }

void GUIFrameFact::DestroyBuildingUI() {
    DestroyFrame(GUIFrameID::MainUIFrame);
    DestroyFrame(GUIFrameID::BattleUIFrame);
}
