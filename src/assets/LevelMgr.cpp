#include "assets/LevelMgr.h"

#include "app/App.h"
#include "app/Game.h"
#include "scene/LogicSceneMgr.h"

#include "engine/core/Log.h"

bool LevelMgr::LoadLevel(const std::string& sceneName, std::shared_ptr<LevelListener> listener) {
    engine::Log::Info("load level {}", sceneName);
    if (loadingScene) {
        engine::Log::Warning("other scene is loading...");
        return false;
    }
    if (sceneName.empty()) {
        engine::Log::Warning("scene name is null");
        return false;
    }
    if (!listener) {
        engine::Log::Warning("listener is null: {}", sceneName);
        return false;
    }
    loadingSceneName = sceneName;
    levelListener = std::move(listener);
    loadingScene = true;
    return true;
}

bool LevelMgr::GetLevel(const std::string& levelName, std::shared_ptr<LevelListener> listener) {
    if (loadingScene) {
        engine::Log::Warning("other scene is loading...");
        return false;
    }
    if (levelName.empty()) {
        engine::Log::Warning("levelName is null");
        return false;
    }
    if (!listener) {
        engine::Log::Warning("listener is null: {}", levelName);
        return false;
    }
    if (levelName != loadingSceneName) {
        loadingSceneName = levelName;
        levelListener = std::move(listener);
    }
    return true;
}

void LevelMgr::Update() {
    if (!loadingScene) return;
    loadingScene = false;
    if (Game* game = App::Game(); game && game->LogicSceneMgr()) game->LogicSceneMgr()->Clear();
    auto listener = std::move(levelListener);
    levelListener.reset();
    if (listener) listener->OnLevelLoaded(loadingSceneName);
}
