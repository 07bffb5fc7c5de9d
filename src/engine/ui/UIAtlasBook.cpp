/*
 * Loads sprite atlases from JSON content files on first request and keeps them in a map held by
 * the runtime. Find looks in the map and calls Read only on a miss; Read checks the file and
 * builds an Atlas from it, or returns null. The map owns the atlases, so a pointer from Find must
 * not be kept across Clear.
 */
#include "engine/ui/UIAtlasBook.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fs/AssetCatalogue.h"
#include "engine/fs/FileSystem.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>

namespace engine {

namespace {
using Atlases = std::map<std::string, std::unique_ptr<UIAtlasBook::Atlas>>;
Atlases& Book() { return runtime.Get<Atlases>(Runtime::Slot::UIAtlasBook); }

// A missing or non-numeric element reads as 0, so a rect given as [10, 20] has no width or height.
float At(const nlohmann::json& a, size_t i) { return a.size() > i && a[i].is_number() ? a[i].get<float>() : 0.0f; }

std::unique_ptr<UIAtlasBook::Atlas> Read(const std::string& key) {
    // Keys are content addresses; one that leaves the content folder names no atlas.
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') return nullptr;
    std::string text;
    if (!FileSystem::Current().ReadAll(PathJoin(AssetCatalogue::Current().Root(), key + ".json"), text)) return nullptr;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // check catches.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("atlas") || !j["atlas"].is_object()) {
        Log::Error("the atlas {} is not a JSON object with an \"atlas\" object", key);
        return nullptr;
    }
    const auto& a = j["atlas"];
    auto atlas = std::make_unique<UIAtlasBook::Atlas>();
    // Replaces the default of 1 by 1, so that a missing size fails the check below instead of
    // passing as a real one.
    atlas->textureSize = Vector2(0.0f);
    if (a.contains("textureSize") && a["textureSize"].is_array())
        atlas->textureSize = Vector2(At(a["textureSize"], 0), At(a["textureSize"], 1));
    if (atlas->textureSize.x <= 0.0f || atlas->textureSize.y <= 0.0f) {
        Log::Error("the atlas {} has no texture size", key);
        return nullptr;
    }
    if (a.contains("sprites") && !a["sprites"].is_array())
        Log::Error("the atlas {}: \"sprites\" is not a list; it holds no sprite", key);
    if (a.contains("sprites") && a["sprites"].is_array())
        for (size_t i = 0; i < a["sprites"].size(); ++i) {
            const auto& s = a["sprites"][i];
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
                Log::Error("the atlas {}: sprite {} is not an object with a name; skipped", key, i);
                continue;
            }
            UIAtlasBook::Sprite sp;
            sp.name = s["name"].get<std::string>();
            if (s.contains("rect") && s["rect"].is_array())
                sp.rect = Rect{At(s["rect"], 0), At(s["rect"], 1), At(s["rect"], 2), At(s["rect"], 3)};
            if (s.contains("border") && s["border"].is_array()) {
                sp.borderLeft = At(s["border"], 0);
                sp.borderBottom = At(s["border"], 1);
                sp.borderRight = At(s["border"], 2);
                sp.borderTop = At(s["border"], 3);
            }
            atlas->sprites.push_back(std::move(sp));
        }
    return atlas;
}
}  // namespace

UIAtlasBook::Atlas* UIAtlasBook::Find(const std::string& key) {
    auto& book = Book();
    // By content folder too: a folder set later reads its own atlases.
    const std::string where = AssetCatalogue::Current().Root() + "|" + key;
    auto it = book.find(where);
    // A failed read is stored as null too, so the file is not tried again, nor its error logged
    // again, until Clear.
    if (it == book.end()) it = book.emplace(where, Read(key)).first;
    return it->second.get();
}

void UIAtlasBook::Clear() { Book().clear(); }

// Flips y, since pixels count down from the top. A 32 by 32 sprite at (0, 0) in a 128 by 128
// texture gives (0, 0.75, 0.25, 0.25). Both sizes must be non-zero, which Read ensures for loaded
// atlases.
Rect UIAtlasBook::ConvertToTexCoords(const Rect& px, Vector2 size) {
    return Rect{px.x / size.x, 1.0f - (px.y + px.height) / size.y, px.width / size.x, px.height / size.y};
}

}  // namespace engine
