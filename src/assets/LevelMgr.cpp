/*
 * Swaps scenes in two steps: a request only records the name and listener and raises loadingScene,
 * and the next Update does the work. Update replaces the objects, lowers the flag, cleans up and
 * then calls the listener, in that order. GetLevel records a request without raising the flag;
 * OnBundleLoaded or SetStartLoading does that later.
 */
#include "assets/LevelMgr.h"

#include "assets/AssetsListener.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>

// Runs before any member is changed, so a refused request leaves the running load with its own
// name and listener.
bool LevelMgr::Accept(const std::string& sceneName, const std::shared_ptr<LevelListener>& listener) {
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
    return true;
}

bool LevelMgr::LoadLevel(const std::string& sceneName, std::shared_ptr<LevelListener> listener) {
    engine::Log::Info("load level {}", sceneName);
    if (!Accept(sceneName, listener)) return false;
    loadingSceneName = sceneName;
    levelListener = std::move(listener);
    loadingScene = true;
    return true;
}

bool LevelMgr::LoadLevelAsync(const std::string& sceneName, std::shared_ptr<LevelListener> listener) {
    if (!Accept(sceneName, listener)) return false;
    loadingSceneName = sceneName;
    levelListener = std::move(listener);
    loadingScene = true;
    return true;
}

bool LevelMgr::IsSceneInBundle(const std::string& sceneName) const {
    return std::find(sceneBundleList.begin(), sceneBundleList.end(), sceneName) != sceneBundleList.end();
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

void LevelMgr::OnBundleLoaded(const std::string&) { loadingScene = true; }

void LevelMgr::ReplaceScene() {
    engine::Engine* eng = engine::Engine::Current();
    if (!eng) return;
    eng->UnloadSceneObjects();
    // Set before the template is looked up, so a scene without a template still becomes the
    // current one.
    currentScene = loadingSceneName;
    auto scene = engine::TemplateLibrary::Load("Scenes/" + loadingSceneName);
    if (!scene) return;  // a scene without objects of its own; the load says why
    // The template's root is only a carrier. Moving a child out shifts the rest down, so taking
    // index 0 until none remain reaches them all.
    engine::GameObject* holder = scene->Instantiate();
    if (!holder) return;
    while (holder->childCount() > 0) holder->GetChild(0)->SetParent(nullptr, false);
    // Only after the children have left, or they would be destroyed with it.
    engine::Object::DestroyImmediate(holder);
}

void LevelMgr::ClearOldSceneResources() {
    const double began = engine::Time::RealtimeAsDouble();
    AssetsListener::Get().OldSceneClearing();
    // Loaded assets stay in the loader's run cache; nothing else holds unreferenced ones.
    engine::Log::Info("Elapsed scene cleaning time: {}", engine::Time::RealtimeAsDouble() - began);
}

void LevelMgr::Update() {
    if (!loadingScene) return;
    ReplaceScene();
    // Lowered before the listener runs, so the callback may request the next scene without being
    // refused as busy.
    loadingScene = false;
    ClearOldSceneResources();
    // The member is emptied before the call; resetting it afterwards would drop the listener of a
    // request made inside the callback.
    auto listener = std::move(levelListener);
    levelListener.reset();
    if (listener) listener->OnLevelLoaded(loadingSceneName);
}
