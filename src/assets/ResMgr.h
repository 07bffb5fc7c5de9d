#pragma once
// The asset loader. Assets load by key through the asset catalogue and stay
// cached for the run: every caller of a key gets the same object, a cached
// key answers within the call, and a key that did not load is asked again.
#include "assets/ResListener.h"

#include "engine/core/Task.h"
#include "engine/fs/AssetCatalogue.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class BundleMgr;

class ResMgr {
public:
    enum class AssetType { prefab = 0, sprite = 1, texture = 2, jpg = 3, audio = 4, vfx = 5, json = 6 };

    ResMgr();
    ~ResMgr();

    void Start();
    void Update() {}
    void ShutDown();
    void ClearAllCachedAsset();
    // Where the bundle path keeps its files; set by Start.
    void Initiate();

    // The catalogue address of a key: more than two "/"-pieces get the type's extension.
    std::string ResolveKey(const std::string& key, AssetType type) const;
    static const char* AssetTypeName(AssetType type);

    // Null when the catalogue cannot deliver the key or the asset is not a T.
    template <class T>
    engine::Task<std::shared_ptr<T>> LoadResAsync(std::string key, AssetType type) {
        const std::string resolved = ResolveKey(key, type);
        if (auto it = caches.find(resolved); it != caches.end()) co_return As<T>(it->second);
        engine::AssetRef loaded = co_await engine::AssetCatalogue::Current().LoadAsync(resolved, typeid(T));
        if (!loaded) co_return nullptr;
        // A concurrent request for the key may have finished first; its entry stays.
        auto [it, inserted] = caches.emplace(resolved, std::move(loaded));
        co_return As<T>(it->second);
    }
    // Synchronous load from the resources folder (text resources and templates).
    template <class T>
    std::shared_ptr<T> LoadRes(const std::string& key, AssetType type) {
        auto found = As<T>(LoadFromResources(key, typeid(T)));
        LogOldResource(key, type, found != nullptr);
        return found;
    }
    // Synchronous catalogue load without the cache.
    template <class T>
    std::shared_ptr<T> LoadResCanRun(const std::string& resName, AssetType type) {
        if (!aTos.count(type)) return nullptr;
        LogCanRun(resName, type);
        return As<T>(engine::AssetCatalogue::Current().LoadNow(ResolveKey(resName, type), typeid(T)));
    }
    bool IsCached(const std::string& resolvedKey) const { return caches.count(resolvedKey) != 0; }
    size_t CacheSize() const { return caches.size(); }

    // The bundle path, which nothing starts in this build.
    void GetAsset(std::string resName, std::string bundleName, std::shared_ptr<ResListener> listener, bool isAsync,
                  int queueId, int priority);
    void GetAssetAsync(const std::string& resName, const std::string& bundleName, std::shared_ptr<ResListener> listener,
                       int queueId);
    void GetBundle(const std::string& bundleName, std::shared_ptr<class BundleListener> listener);
    std::shared_ptr<void> TryGetAsset(const std::string& resName) const;
    void OnBundleLoaded(const std::string& resName, std::shared_ptr<void> asset);
    BundleMgr* GetBundleMgr() const { return bundleMgr.get(); }

    // The bundle folders follow the process's data folder and configuration, so
    // nothing is kept: the local folder is the persistent data folder, the remote
    // one the configured bundle server, else the built-in test address.
    static std::string LocalBundlePath();
    static std::string RemoteBundlePath();
    static std::string locaResPath();
    static constexpr const char* kBuiltInRemoteBundlePath = "http://192.168.1.100:8002/test/";

private:
    template <class T>
    static std::shared_ptr<T> As(const engine::AssetRef& r) {
        if (!r.object || r.type != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(r.object);
    }
    engine::AssetRef LoadFromResources(const std::string& key, std::type_index type) const;
    void LogOldResource(const std::string& key, AssetType type, bool found) const;
    void LogCanRun(const std::string& key, AssetType type) const;

    std::unique_ptr<BundleMgr> bundleMgr;
    std::map<std::string, std::vector<std::shared_ptr<ResListener>>> listeners;
    std::map<std::string, std::string> requests;
    std::map<std::string, engine::AssetRef> caches;
    std::vector<std::string> rmList;
    std::map<AssetType, std::string> aTos;
};
