#pragma once
// The scene loader. A requested scene counts as loaded at the next frame step,
// which reports it to the request's listener.
#include "assets/LevelListener.h"

#include <memory>
#include <string>

class LevelMgr {
public:
    LevelMgr() = default;
    void Start() {}
    void Update();
    void Shutdown() { levelListener.reset(); }

    // Refused (false) while another scene loads, for an empty name or a missing listener.
    bool LoadLevel(const std::string& sceneName, std::shared_ptr<LevelListener> listener);
    // No scene lives in a remote bundle in this build.
    bool IsSceneInBundle(const std::string& sceneName) const { return false; }
    bool GetLevel(const std::string& levelName, std::shared_ptr<LevelListener> listener);

    bool IsLoading() const { return loadingScene; }
    // The name of the scene loaded last (or being loaded).
    const std::string& LoadingSceneName() const { return loadingSceneName; }

private:
    bool loadingScene = false;
    std::string loadingSceneName;
    std::shared_ptr<LevelListener> levelListener;
};
