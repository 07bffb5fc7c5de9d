#pragma once
// Where templates come from: "UI/LoginUI" is "<root>/UI/LoginUI.json", read
// through the current FileSystem and parsed once. The game may route loads
// through its asset catalogue instead by setting a loader.
#include "engine/ui/Prefab.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class TemplateLibrary {
public:
    using Loader = std::function<std::shared_ptr<Prefab>(const std::string& path)>;

    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // Replaces the file reading (null: back to files under the root).
    static void SetLoader(Loader loader);

    // Cached by path; a failure is logged and not cached.
    static std::shared_ptr<Prefab> Load(const std::string& path);
    // Reads and parses the file, without the cache or the loader.
    static std::shared_ptr<Prefab> LoadFile(const std::string& path);
    // Load and instantiate in one; null when it cannot be loaded.
    static GameObject* Instantiate(const std::string& path, GameObject* parent = nullptr);
    static void ClearCache();
};

}  // namespace engine
