/*
 * Finds templates by path, keeps the parsed ones and makes instances of them. The root, the loader
 * and the cache sit together in one State held by the runtime, so a change of root or loader also
 * empties the cache.
 */
#include "engine/ui/TemplateLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fs/FileSystem.h"

namespace engine {
namespace {
struct State {
    std::string root = "content";
    TemplateLibrary::Loader loader;
    std::map<std::string, std::shared_ptr<Prefab>> cache;
};
State& S() { return runtime.Get<State>(Runtime::Slot::TemplateLibrary); }
// Lets "UI/LoginUI.json" and "UI/LoginUI" share one cache entry. The match is case-sensitive, and
// a bare ".json" is kept as it is.
std::string Normalise(std::string path) {
    if (path.size() > 5 && path.compare(path.size() - 5, 5, ".json") == 0) path.resize(path.size() - 5);
    return path;
}
}  // namespace

void TemplateLibrary::SetRoot(const std::string& root) {
    S().root = root;
    S().cache.clear();
}

const std::string& TemplateLibrary::Root() { return S().root; }

void TemplateLibrary::SetLoader(Loader loader) {
    S().loader = std::move(loader);
    S().cache.clear();
}

std::shared_ptr<Prefab> TemplateLibrary::LoadFile(const std::string& path) {
    const std::string key = Normalise(path);
    const std::string file = PathJoin(S().root, key + ".json");
    std::string text;
    if (!FileSystem::Current().ReadAll(file, text)) {
        Log::Error("Template {}: no file {}", key, file);
        return nullptr;
    }
    return Prefab::Parse(text, key);
}

std::shared_ptr<Prefab> TemplateLibrary::Load(const std::string& path) {
    const std::string key = Normalise(path);
    auto it = S().cache.find(key);
    if (it != S().cache.end()) return it->second;
    std::shared_ptr<Prefab> p = S().loader ? S().loader(key) : LoadFile(key);
    // A null result is left out, so the next Load of that path tries again.
    if (p) S().cache.emplace(key, p);
    return p;
}

GameObject* TemplateLibrary::Instantiate(const std::string& path, GameObject* parent) {
    std::shared_ptr<Prefab> p = Load(path);
    return p ? p->Instantiate(parent) : nullptr;
}

void TemplateLibrary::ClearCache() { S().cache.clear(); }

}  // namespace engine
