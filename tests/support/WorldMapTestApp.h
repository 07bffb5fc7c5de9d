#pragma once
// The world map as a player reaches it: the shipped screens and scene "main"
// on a virtual clock, a new company (functions unlocked), the world-map state
// active and a UI root to tap through.
#include "gui/GuiFixture.h"

#include "app/Clock.h"
#include "app/GameState.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/MapState.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameFact.h"
#include "gui/UIUtil.h"
#include "support/PlayerAccess.h"
#include "support/UITestUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/DataSysFact.h"
#include "model/DataSysMgr.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/EventRecorder.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"

#include "engine/core/Random.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

#include <memory>
#include <string>

class WorldMapTestApp : public GuiTest {
protected:
    class PlainState : public GameState {
    public:
        using GameState::GameState;
    };

    void SetUp() override;
    void TearDown() override {
        engine::UICamera::ResetInput();
        user.reset();
        strings.reset();
        GuiTest::TearDown();
    }
    void Pump(int n = 1) {
        for (int i = 0; i < n; ++i) {
            Gui().Update();
            Frames(1);
        }
    }
    // Runs the game clock `seconds` forward, frame by frame.
    void PumpSeconds(float seconds) { Pump(static_cast<int>(seconds * 60.0f) + 1); }
    void EnterMap() {
        App::Game()->GameStateMgr()->SwitchTo(GameStateID::ST_MAP, nullptr);
        Pump(3);
    }
    MapState* Map() { return dynamic_cast<MapState*>(App::Game()->GameStateMgr()->GetState(GameStateID::ST_MAP)); }
    PBViewCompany& Company() { return testplayer::Company(*user); }
    PBViewUser& Record() { return testplayer::Record(*user); }
    UserLookup Lookup() { return UserLookup(*user); }
    testplayer::Fields Fields() { return testplayer::FieldsOf(*user); }
    // Taps a widget of an open screen by its path under the UI root, then lets the frame settle.
    engine::GameObject* Tap(const std::string& path) {
        engine::GameObject* hit = engine::UICamera::TapPath("UI Root/" + path);
        Pump(2);
        return hit;
    }
    // Toasts on screen with this text.
    static int Toasted(const std::string& text) {
        int n = 0;
        for (const auto& t : UITestUtil::Toasts()) n += t == text;
        return n;
    }
    std::string Text(const std::string& key) const { return strings->GetMutiText(key); }

    std::unique_ptr<StringResMgr> strings;
    // The player data service; a test that calls its operations includes its header.
    std::shared_ptr<DataSysUser> user;
    engine::GameObject* uiRoot = nullptr;
    engine::GameObject* scene = nullptr;
};
