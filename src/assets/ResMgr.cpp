/*
 * Loads assets along two separate paths. The catalogue path turns a key into an address with
 * ResolveKey and keeps results in caches; the bundle path collects listeners per asset name, asks
 * BundleMgr for the bundle and answers the waiters in OnBundleLoaded. The constructor sets the
 * content roots, while the bundle manager exists only after Start, so the bundle calls check for
 * it. LoadFromResources serves a third, synchronous route that reads text from the resources
 * folder.
 */
#include "assets/ResMgr.h"

#include "engine/core/Config.h"

#include "assets/BundleListener.h"
#include "assets/BundleMgr.h"
#include "assets/ResourcesFolder.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "engine/fs/TextAsset.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>
#include <cctype>

namespace {
std::string Lower(std::string s) {
    // Goes through unsigned char because std::tolower is undefined for negative values, which a
    // plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

ResMgr::ResMgr() {
    // Sprite and texture share one extension, as do prefab and vfx, so the type cannot be told
    // from a resolved key.
    aTos = {{AssetType::prefab, ".prefab"}, {AssetType::sprite, ".png"}, {AssetType::texture, ".png"},
            {AssetType::jpg, ".jpg"},       {AssetType::audio, ".mp3"},  {AssetType::vfx, ".prefab"},
            {AssetType::json, ".json"}};
    // The catalogue and the templates it nests are the content folder. Set here,
    // since the boot state loads templates before the start step runs.
    engine::AssetCatalogue::Current().SetRoot(ResourcesFolder::Root());
    engine::TemplateLibrary::SetRoot(ResourcesFolder::Root());
}

// Defined here, where BundleMgr is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ResMgr::~ResMgr() = default;

void ResMgr::Start() {
    bundleMgr = std::make_unique<BundleMgr>();
    Initiate();
}

// The paths it set are read from the data folder and the configuration when asked for.
void ResMgr::Initiate() {}

// The engine presents itself as an Android phone: the persistent data folder.
std::string ResMgr::LocalBundlePath() { return engine::DataFolder::Current().persistentDataPath() + "/"; }

// The bundle server is a setting; without one the built-in test address stays.
std::string ResMgr::RemoteBundlePath() {
    const std::string remote = engine::Config::Current().Get(engine::Config::BundleServerUrl);
    return remote.empty() ? std::string(kBuiltInRemoteBundlePath) : remote;
}

std::string ResMgr::locaResPath() { return LocalBundlePath() + "record/" + "Setting"; }

// Waiting listeners are dropped without being called.
void ResMgr::ShutDown() { listeners.clear(); }

// Resets the bundle path only. Assets in caches stay, since they are kept for the whole run.
void ResMgr::ClearAllCachedAsset() {
    listeners.clear();
    if (bundleMgr) bundleMgr->Clear();
    requests.clear();
    rmList.clear();
}

std::string ResMgr::ResolveKey(const std::string& key, AssetType type) const {
    // Counts pieces as slashes plus one: "Audio/click" has 2 and stays as it is, while
    // "Audio/UI/click" has 3 and becomes "Audio/UI/click.mp3" for audio.
    const auto pieces = std::count(key.begin(), key.end(), '/') + 1;
    if (pieces <= 2) return key;
    auto it = aTos.find(type);
    return it == aTos.end() ? key : key + it->second;
}

const char* ResMgr::AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::prefab: return "prefab";
        case AssetType::sprite: return "sprite";
        case AssetType::texture: return "texture";
        case AssetType::jpg: return "jpg";
        case AssetType::audio: return "audio";
        case AssetType::vfx: return "vfx";
        case AssetType::json: return "json";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "";
}

// The result stays empty when the text is missing, the prefab does not parse, or the type is
// neither TextAsset nor Prefab. Type and object are set together because As<T> compares the type
// before casting.
engine::AssetRef ResMgr::LoadFromResources(const std::string& key, std::type_index type) const {
    engine::AssetRef r;
    std::string text;
    if (!ResourcesFolder::LoadText(key, text)) return r;
    if (type == typeid(engine::TextAsset)) {
        r.type = type;
        r.object = std::make_shared<engine::TextAsset>(key.substr(key.find_last_of('/') + 1), std::move(text));
    } else if (type == typeid(engine::Prefab)) {
        if (auto p = engine::Prefab::Parse(text, key)) {
            r.type = type;
            r.object = std::move(p);
        }
    }
    return r;
}

void ResMgr::LogOldResource(const std::string& key, AssetType type, bool found) const {
    // Written for every call, found or not: this loader is on its way out.
    engine::Log::Error("<color=#FF00FF>Old Resource Log</color> key not exist:{}-{}-{}-{}", "", key,
                       AssetTypeName(type), found ? key : "null");
}

void ResMgr::LogCanRun(const std::string& key, AssetType type) const {
    engine::Log::Info("{} {}", key, AssetTypeName(type));
}

void ResMgr::GetAsset(std::string resName, std::string bundleName, std::shared_ptr<ResListener> listener, bool isAsync,
                      int queueId, int priority) {
    if (resName.empty()) {
        engine::Log::Warning("res name is null");
        return;
    }
    if (!listener) {
        engine::Log::Warning("listener is null: {}", resName);
        return;
    }
    // Lower-cased before the lookup and before it becomes the listeners key, so requests differing
    // only in case share one load.
    resName = Lower(resName);
    bundleName = Lower(bundleName);
    if (auto asset = bundleMgr ? bundleMgr->TryGetAsset(resName) : nullptr) {
        listener->OnResLoaded(asset);
        return;
    }
    auto& waiting = listeners[resName];
    waiting.push_back(std::move(listener));
    // Only the first waiter starts a load; later ones for the same name join its list and are
    // answered with it.
    if (waiting.size() > 1 || !bundleMgr) return;
    auto bl = std::make_shared<BundleListener>();
    bl->resName = resName;
    bl->loadAsync = isAsync;
    bl->priority = priority;
    bl->queueId = queueId;
    // Captures this as a raw pointer, so the callback must not run after this object is gone.
    bl->callback = [this](const std::string& name, std::shared_ptr<void> asset) {
        OnBundleLoaded(name, std::move(asset));
    };
    bundleMgr->GetBundle(bundleName + ".bundle", bl);
}

void ResMgr::GetAssetAsync(const std::string& resName, const std::string& bundleName,
                           std::shared_ptr<ResListener> listener, int queueId) {
    GetAsset(resName, bundleName, std::move(listener), true, queueId, 0);
}

// Passes the name on unchanged, without the lower-casing and ".bundle" suffix that GetAsset
// applies.
void ResMgr::GetBundle(const std::string& bundleName, std::shared_ptr<BundleListener> listener) {
    if (bundleMgr) bundleMgr->GetBundle(bundleName, std::move(listener));
}

std::shared_ptr<void> ResMgr::TryGetAsset(const std::string& resName) const {
    return bundleMgr ? bundleMgr->TryGetAsset(resName) : nullptr;
}

void ResMgr::OnBundleLoaded(const std::string& resName, std::shared_ptr<void> asset) {
    auto it = listeners.find(resName);
    if (it == listeners.end()) return;
    // The list is taken out of the map before the callbacks run, so a listener that requests the
    // same name again starts a new list instead of changing the one being walked.
    auto waiting = std::move(it->second);
    listeners.erase(it);
    for (auto& l : waiting) {
        // Caught per listener, so a standard exception from one does not keep the asset from the
        // rest.
        try {
            l->OnResLoaded(asset);
        } catch (const std::exception& e) { engine::Log::Error("ResourceMgr Exception: {} ", e.what()); }
    }
}
