#pragma once
// A request for one asset out of a bundle file, served by the bundle manager.
#include "assets/ResMgr.h"

#include <functional>
#include <memory>
#include <string>

class BundleListener {
public:
    using Callback = std::function<void(const std::string& resName, std::shared_ptr<void> asset)>;

    // Also sets the file the bundle is read from.
    void SetBundleName(const std::string& name) {
        bundleName = name;
        filePath = "file://" + ResMgr::LocalBundlePath() + name;
    }
    void OnBundleLoaded(const std::string& name, std::shared_ptr<void> asset) const {
        if (callback) callback(name, std::move(asset));
    }

    std::string bundleName;
    Callback callback;
    std::string filePath;
    bool loadAsync = true;
    int priority = 0;
    int queueId = 0;
    std::string resName;
};
