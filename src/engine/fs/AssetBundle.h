#pragma once
// The platform's asset bundles on a desktop: a bundle file is a JSON object
//   {"mainAsset": "name", "assets": {"name": ENTRY, ...}}
// where an ENTRY is {"text": "..."} (a text resource), {"template": NODE} (a
// template, as under content/UI) or {"content": "address", "type": "prefab"|"text"}
// (an asset of the content folder, loaded through the asset catalogue).
// Asset names are matched without regard to case. Loads answer at once or,
// asynchronously, on a later frame than the one that asked.
#include "engine/core/Runtime.h"
#include "engine/fs/AssetCatalogue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;

// A load that completes on a later engine frame than the one that started it.
class AsyncLoad {
public:
    AsyncLoad();
    bool isDone() const;

private:
    int64_t startFrame_;
};

class AssetBundleCreateRequest : public AsyncLoad {
public:
    const std::string& path() const { return path_; }
    // Null until done, and when the file could not be read as a bundle (see error).
    std::shared_ptr<AssetBundle> assetBundle() const { return isDone() ? bundle_ : nullptr; }
    const std::string& error() const { return isDone() ? error_ : empty_; }

private:
    friend class AssetBundle;
    std::string path_;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
    static inline const std::string empty_;
};

class AssetBundleRequest : public AsyncLoad {
public:
    // Empty until done, and when the bundle has no such asset.
    AssetRef asset() const { return isDone() ? asset_ : AssetRef{}; }

private:
    friend class AssetBundle;
    AssetRef asset_;
};

class AssetBundle {
public:
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Reads a bundle file at once; "file://" in front of the path is allowed.
    // Null (with `error` set) when the file is missing or is not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::string& bytes, const std::string& name,
                                                       std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::string& mainAssetName() const { return main_; }
    AssetRef mainAsset() { return LoadAsset(main_); }
    bool Contains(const std::string& assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The asset of any type under the name; the same object on every call. Empty once unloaded.
    AssetRef LoadAsset(const std::string& assetName);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& assetName);
    // Frees the bundle and its hold on what it handed out. Assets are shared, so
    // whoever still holds one keeps it whatever `unloadAllLoadedObjects` says;
    // callers pass it to say which they mean.
    void Unload(bool unloadAllLoadedObjects);
    bool isUnloaded() const { return unloaded_; }
    // How many assets it has handed out and still keeps (0 after Unload).
    size_t LoadedAssetCount() const { return loaded_.size(); }

    // Bundles loaded and not yet unloaded, in the whole process (tests).
    static int32_t LoadedCount() { return liveCount_; }

private:
    AssetBundle() = default;
    AssetRef Build(const std::string& key) const;

    std::string name_;
    std::string main_;
    std::map<std::string, std::string> entries_;  // lower-cased name -> the entry's JSON text
    std::map<std::string, AssetRef> loaded_;
    bool unloaded_ = false;
    static constexpr int32_t& liveCount_ = runtime.assetBundlesLive;
};

}  // namespace engine
