#pragma once
// Loads assets by name out of the bundle files in the local bundle folder,
// through priority queues or at once. Nothing requests bundles in this build.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BundleListener;

namespace engine {
class AssetBundle;
class AssetBundleCreateRequest;
class AssetBundleRequest;
}  // namespace engine

class BundleMgr {
public:
    // Listeners served one at a time, highest priority first.
    class RequestQueue {
    public:
        void Add(std::shared_ptr<BundleListener> listener);
        // True when the queue is empty.
        bool Update();
        void Clear();

        int id = 0;
        std::list<std::shared_ptr<BundleListener>> listeners;
        BundleMgr* mgr = nullptr;
        std::shared_ptr<engine::AssetBundleRequest> request;
    };

    BundleMgr();
    ~BundleMgr();

    void GetBundle(const std::string& bundleName, std::shared_ptr<BundleListener> listener);
    // The asset already loaded under the (lower-cased) name, or null.
    std::shared_ptr<void> TryGetAsset(const std::string& resName) const;
    void Update();
    void Clear();

    std::map<std::string, std::shared_ptr<void>> bundleAssets;
    std::map<std::string, std::shared_ptr<engine::AssetBundle>> bundles;
    std::vector<int> queueRmList;
    std::map<int, RequestQueue> queues;
    std::vector<std::string> rmList;
    std::map<std::string, std::vector<std::shared_ptr<BundleListener>>> syncListeners;
    std::map<std::string, std::shared_ptr<engine::AssetBundleCreateRequest>> WWWs;

private:
    // Starts loading the bundle file unless a load of it runs.
    void LoadFile(const std::string& filePath);
    // The asset from the cache, or loaded from the bundle at once and cached.
    std::shared_ptr<void> LoadNow(engine::AssetBundle& bundle, const std::string& resName);
};
