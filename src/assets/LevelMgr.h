#pragma once
// The scene loader. A requested scene replaces the current one (every root
// object not kept across loads) at the next frame step, which then cleans up
// and reports the scene's name to the request's listener. A scene is the
// template "Scenes/<name>": the children of its root become the scene's roots.
#include "assets/LevelListener.h"

#include <memory>
#include <string>
#include <vector>

class LevelMgr {
public:
    LevelMgr() = default;
    void Start() {}
    void InitBundleDic() {}
    void Update();
    void Shutdown() { levelListener.reset(); }

    // Refused (false) while another scene loads, for an empty name or a missing listener.
    bool LoadLevel(const std::string& sceneName, std::shared_ptr<LevelListener> listener);
    bool LoadLevelAsync(const std::string& sceneName, std::shared_ptr<LevelListener> listener);
    bool IsSceneInBundle(const std::string& sceneName) const;
    bool GetLevel(const std::string& levelName, std::shared_ptr<LevelListener> listener);
    void OnBundleLoaded(const std::string& resName);
    void SetStartLoading() { loadingScene = true; }
    static void ClearOldSceneResources();

    bool IsLoading() const { return loadingScene; }
    // The name of the scene loaded last (or being loaded).
    const std::string& LoadingSceneName() const { return loadingSceneName; }
    // The scene now loaded ("" before the first load).
    const std::string& CurrentSceneName() const { return currentScene; }

private:
    bool Accept(const std::string& sceneName, const std::shared_ptr<LevelListener>& listener);
    void ReplaceScene();

    std::shared_ptr<LevelListener> levelListener;
    bool loadingScene = false;
    std::string loadingSceneName;
    std::vector<std::string> sceneBundleList;
    std::string currentScene;
};
