/*
 * Finds assets by address under a root folder and builds an object of the type asked for. LoadNow
 * does the work: audio clips come from the clip list, which is read at the first clip load, while
 * templates, texts and textures come from the address's own JSON file. LoadAsync waits the set
 * number of frames and then calls LoadNow. A load that finds nothing usable ends in an empty
 * AssetRef. Loaded assets are not cached here, so loading an address twice builds two objects.
 */
#include "engine/fs/AssetCatalogue.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fs/FileSystem.h"
#include "engine/fs/TextAsset.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Prefab.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {

namespace {
// The file behind an address: a known extension gives way to ".json".
std::string FileOf(const std::string& root, const std::string& address) {
    // At most one extension is dropped: "UI/icon.png" gives "UI/icon.json" under the root. An
    // extension not in the list stays, so "notes.txt" gives "notes.txt.json".
    std::string a = address;
    for (const char* ext : {".prefab", ".json", ".png", ".jpg", ".mp3"}) {
        const std::string e(ext);
        if (a.size() > e.size() && a.compare(a.size() - e.size(), e.size(), e) == 0) {
            a.resize(a.size() - e.size());
            break;
        }
    }
    return PathJoin(root, a + ".json");
}

std::string BaseName(const std::string& address) {
    std::string n = address.substr(address.find_last_of('/') + 1);
    // Only the last extension goes: "UI/a.b.png" gives "a.b". A dot in first place is part of the
    // name and does not empty it.
    if (auto dot = n.rfind('.'); dot != std::string::npos && dot > 0) n.resize(dot);
    return n;
}
// {"texture": {"width": w, "height": h, "fill": "RRGGBB[AA]"}}: the picture's size and
// colour (the window draws it by its key). Named by its address without the extension,
// the key a material's slot takes.
std::shared_ptr<Texture2D> ParseTexture(const std::string& text, const std::string& address) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_object()) {
        Log::Error("the texture {} is not a JSON object with a \"texture\" object", address);
        return nullptr;
    }
    const auto& t = j["texture"];
    // A missing side counts as 1. One that is not an integer, such as 12.5 or "64", gives 0, which
    // the range check below turns into an error.
    auto side = [&t](const char* key) -> int64_t {
        if (!t.contains(key)) return 1;
        return t[key].is_number_integer() ? t[key].get<int64_t>() : 0;
    };
    const int64_t w = side("width"), h = side("height");
    // Checked while still 64 bits wide: a width of 4294967297 would become 1 once narrowed to
    // int32_t.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
        Log::Error("the texture {} has a size out of range", address);
        return nullptr;
    }
    Color fill = Color::White();
    // A fill that is absent, not a string or not a readable colour leaves the texture white.
    if (t.contains("fill") && t["fill"].is_string())
        if (auto c = Color::FromHex(t["fill"].get<std::string>())) fill = *c;
    auto tex = std::make_shared<Texture2D>(static_cast<int32_t>(w), static_cast<int32_t>(h), fill);
    tex->name = address;
    // A dot counts as an extension only when no slash follows it: "UI/icon.png" becomes "UI/icon",
    // but "v1.2/icon" stays whole.
    if (auto dot = tex->name.rfind('.'); dot != std::string::npos && tex->name.find('/', dot) == std::string::npos)
        tex->name.resize(dot);
    return tex;
}
}  // namespace

AssetCatalogue& AssetCatalogue::Current() { return runtime.Get<AssetCatalogue>(Runtime::Slot::AssetCatalogue); }

void AssetCatalogue::SetRoot(std::string root) {
    root_ = std::move(root);
    // The clip list read so far belongs to the old root.
    Reset();
}

// Only the clip list is dropped; the root, the latency and the load count stay.
void AssetCatalogue::Reset() {
    clipsRead_ = false;
    clipLengths_.clear();
}

// The address is taken by value because the coroutine may be suspended for frames, and a reference
// to the caller's string could dangle by then.
Task<AssetRef> AssetCatalogue::LoadAsync(std::string address, std::type_index type) {
    if (latencyFrames_ > 0) co_await DelayFrames(latencyFrames_);
    co_return LoadNow(address, type);
}

bool AssetCatalogue::LoadClipList() {
    if (clipsRead_) return true;
    // Set before the read, so a missing or damaged list is not read and reported again by each
    // clip load; Reset allows another try.
    clipsRead_ = true;
    std::string text;
    const std::string file = PathJoin(root_, "Audio/clips.json");
    if (!FileSystem::Current().ReadAll(file, text)) return false;
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("clips") || !j["clips"].is_array()) {
        Log::Error("the clip list {} is not a JSON object with a \"clips\" array", file);
        return false;
    }
    for (const auto& c : j["clips"]) {
        if (!c.is_object() || !c.contains("address") || !c["address"].is_string()) {
            Log::Error("the clip list {} has an entry without an address", file);
            // One bad entry does not cost the rest of the list.
            continue;
        }
        float length = 1.0f;
        if (c.contains("length") && c["length"].is_number()) length = c["length"].get<float>();
        // The length is 1.0 when none is given, and a repeated address takes the last entry's
        // length.
        clipLengths_[c["address"].get<std::string>()] = length;
    }
    return true;
}

AssetRef AssetCatalogue::LoadNow(const std::string& address, std::type_index type) {
    // Counts requests, so loads that fail or have an empty address are included.
    ++loads_;
    AssetRef r;
    if (address.empty()) return r;
    if (type == typeid(AudioClip)) {
        // The result can be ignored: after a failed read the map is empty and the lookup below
        // finds nothing. Clip addresses must match the list exactly, since no extension is dropped
        // here.
        LoadClipList();
        auto it = clipLengths_.find(address);
        if (it == clipLengths_.end()) return r;
        r.type = type;
        r.object = std::make_shared<AudioClip>(BaseName(address), it->second);
        return r;
    }
    std::string text;
    const std::string file = FileOf(root_, address);
    // A missing file is not logged here; the caller sees it as an empty reference.
    if (!FileSystem::Current().ReadAll(file, text)) return r;
    if (type == typeid(Prefab)) {
        auto p = Prefab::Parse(text, address);
        if (!p) return r;
        r.type = type;
        r.object = std::move(p);
    } else if (type == typeid(TextAsset)) {
        r.type = type;
        r.object = std::make_shared<TextAsset>(BaseName(address), std::move(text));
    } else if (type == typeid(Texture2D)) {
        if (auto t = ParseTexture(text, address)) {
            r.type = type;
            r.object = std::move(t);
        }
    }
    return r;
}

std::vector<std::string> AssetCatalogue::Locations(const std::vector<std::string>& keys) const {
    std::vector<std::string> out;
    auto add = [&out](std::string a) {
        // A linear search rather than a set, because the result has to keep the order in which
        // addresses were first found.
        if (std::find(out.begin(), out.end(), a) == out.end()) out.push_back(std::move(a));
    };
    const FileSystem& fs = FileSystem::Current();
    for (const auto& key : keys) {
        // A key may name both an asset and a folder; then the asset comes first and the folder's
        // files follow. The key is added as it was given, extension included.
        if (fs.Exists(FileOf(root_, key))) add(key);
        const std::string dir = PathJoin(root_, key);
        if (!fs.DirectoryExists(dir)) continue;
        auto names = fs.List(dir);
        // Sorted so that the result does not depend on the order in which the file system lists
        // names.
        std::sort(names.begin(), names.end());
        for (const auto& n : names) {
            const size_t dot = n.rfind('.');
            // For the key "UI", "mainUI.json" becomes "UI/mainUI"; names with another extension or
            // none are passed over.
            if (dot == std::string::npos || n.substr(dot) != ".json") continue;
            add(key + "/" + n.substr(0, dot));
        }
    }
    return out;
}

}  // namespace engine
