#pragma once
// The activity screens on their shipped templates inside the server client's
// application: a guest logged in at the in-process game server, a new game's
// player data, the UI root and the screens built as the download state builds
// them. Taps go through the UI camera; replies land on the frames stepped.
#include "online/OnlineFixture.h"
#include "support/PlayerAccess.h"
#include "support/UITestUtil.h"

#include "app/GameStateID.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"

#include "engine/core/GameObject.h"

#include <memory>
#include <string>

class ActivityFixture : public OnlineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a screen as its caller does and runs the pump until its view exists.
    void Open(int frameId);
    void Close(int frameId);
    // Frames of the screen pump: messages, then the engine's frame (replies land here).
    void Pump(int n = 1);
    // Taps the widget at this path below the open view of `frameId`; what was clicked.
    engine::GameObject* Tap(int frameId, const std::string& path);
    // Sends a GUI message as a button would, then pumps.
    void Send(const std::string& name, int32_t payload = 0);
    engine::GameObject* View(int frameId);
    engine::GameObject* Find(int frameId, const std::string& path);
    std::string LabelText(int frameId, const std::string& path);
    static std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }

    // The player data service; a test that calls its operations includes its header.
    DataSysUser& user() { return *user_; }
    UserLookup lookup() { return UserLookup(*user_); }
    testplayer::Fields fields() { return testplayer::FieldsOf(*user_); }
    PBViewUser& record() { return testplayer::Record(*user_); }
    int64_t Cash();
    GUIFrameMgr& Gui() { return *App::Game()->GUIFrameMgr(); }

    std::shared_ptr<DataSysUser> user_;
    std::unique_ptr<StringResMgr> strings;
    engine::GameObject* uiRoot = nullptr;
};
