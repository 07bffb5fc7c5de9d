/*
 * Loads asset bundles from JSON and builds their assets on demand. Loading parses the bundle once
 * and keeps each entry as JSON text; LoadAsset lower-cases the name, looks in its cache, and
 * otherwise has Build parse that entry and make the object or fetch it through the asset
 * catalogue. The asynchronous forms do their work within the call and only hide the result until a
 * later frame. A shared live count goes up with each successful load and down once per bundle, at
 * Unload or destruction.
 */
#include "engine/fs/AssetBundle.h"

#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"
#include "engine/fs/TextAsset.h"
#include "engine/ui/Prefab.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string StripFileScheme(const std::string& path) {
    const std::string scheme = "file://";
    return path.rfind(scheme, 0) == 0 ? path.substr(scheme.size()) : path;
}
}  // namespace

AsyncLoad::AsyncLoad() : startFrame_(Time::frameCount) {}
// Strictly greater, so a load asked for in frame 10 is done from frame 11 on.
bool AsyncLoad::isDone() const { return Time::frameCount > startFrame_; }

AssetBundle::~AssetBundle() {
    // Unload has already counted an unloaded bundle down.
    if (!unloaded_) --liveCount_;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::string* error) {
    const std::string file = StripFileScheme(path);
    std::string bytes;
    if (!FileSystem::Current().ReadAll(file, bytes)) {
        if (error) *error = "cannot read the bundle file " + file;
        return nullptr;
    }
    return LoadFromMemory(bytes, PathFileName(file), error);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& path) {
    auto r = std::make_shared<AssetBundleCreateRequest>();
    r->path_ = path;
    // A failure is stored here as well, and the request shows it only once isDone() is true.
    r->bundle_ = LoadFromFile(path, &r->error_);
    return r;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::string& bytes, const std::string& name,
                                                         std::string* error) {
    auto j = nlohmann::ordered_json::parse(bytes, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("assets") || !j["assets"].is_object()) {
        if (error) *error = "not an asset bundle: " + name;
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used.
    std::shared_ptr<AssetBundle> b(new AssetBundle());
    b->name_ = name;
    if (j.contains("mainAsset") && j["mainAsset"].is_string()) b->main_ = Lower(j["mainAsset"].get<std::string>());
    // ordered_json keeps the file's order, so of two names that differ only in case the later one
    // wins. Entries that are not objects are skipped.
    for (auto& [key, entry] : j["assets"].items())
        if (entry.is_object()) b->entries_[Lower(key)] = entry.dump();
    ++liveCount_;
    return b;
}

bool AssetBundle::Contains(const std::string& assetName) const {
    return !unloaded_ && entries_.count(Lower(assetName)) != 0;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (auto& [n, e] : entries_) out.push_back(n);
    return out;
}

// Expects a lower-cased key. The first usable form counts, in the order text, template, content;
// an entry with none of them, or a template that does not parse, gives an empty reference.
AssetRef AssetBundle::Build(const std::string& key) const {
    AssetRef r;
    auto it = entries_.find(key);
    if (it == entries_.end()) return r;
    auto e = nlohmann::ordered_json::parse(it->second, nullptr, false);
    if (e.contains("text") && e["text"].is_string()) {
        r.type = typeid(TextAsset);
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole key is
        // the name; "ui/icon" gives "icon".
        r.object = std::make_shared<TextAsset>(key.substr(key.find_last_of('/') + 1), e["text"].get<std::string>());
    } else if (e.contains("template") && e["template"].is_object()) {
        if (auto p = Prefab::Parse(e["template"].dump(), name_ + "/" + key)) {
            r.type = typeid(Prefab);
            r.object = std::move(p);
        }
    } else if (e.contains("content") && e["content"].is_string()) {
        // A missing type, or one other than "text", is loaded as a template.
        const bool text = e.contains("type") && e["type"] == "text";
        r = AssetCatalogue::Current().LoadNow(
            e["content"].get<std::string>(),
            text ? std::type_index(typeid(TextAsset)) : std::type_index(typeid(Prefab)));
    }
    return r;
}

AssetRef AssetBundle::LoadAsset(const std::string& assetName) {
    if (unloaded_) return {};
    const std::string key = Lower(assetName);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    AssetRef r = Build(key);
    // Only successes are kept, so a failed name is built afresh on the next call.
    if (r) loaded_[key] = r;
    return r;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& assetName) {
    auto r = std::make_shared<AssetBundleRequest>();
    r->asset_ = LoadAsset(assetName);
    return r;
}

// The bundle's name and main asset name stay readable afterwards; the entries and the cache go.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    --liveCount_;
    entries_.clear();
    loaded_.clear();
}

}  // namespace engine
