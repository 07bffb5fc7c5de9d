#pragma once
// The listener of a scene load: told the scene's name once it has loaded.
#include <functional>
#include <string>

class LevelListener {
public:
    using Callback = std::function<void(const std::string& sceneName)>;
    explicit LevelListener(Callback cb) : callback(std::move(cb)) {}
    void OnLevelLoaded(const std::string& sceneName) const {
        if (callback) callback(sceneName);
    }
    Callback callback;
};
