#pragma once
// The asset catalogue: assets loaded asynchronously by address from the
// content folder. Templates ("UI/mainUI", "Vfx/UI/fx_ui_shine.prefab") are
// "<root>/<address without extension>.json"; text resources the same file's
// text; audio clips are the entries of the clip list "<root>/Audio/clips.json".
// A load completes after `latencyFrames` frames (0: within the call).
#include "engine/core/Task.h"

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <typeindex>

namespace engine {

struct AssetRef {
    std::type_index type = typeid(void);
    std::shared_ptr<void> object;
    explicit operator bool() const { return object != nullptr; }
};

class AssetCatalogue {
public:
    static AssetCatalogue& Current();

    void SetRoot(std::string root);
    const std::string& Root() const { return root_; }
    void SetLatencyFrames(int32_t frames) { latencyFrames_ = frames; }
    int32_t LatencyFrames() const { return latencyFrames_; }

    // An empty reference when the catalogue holds nothing of that type at the address.
    Task<AssetRef> LoadAsync(std::string address, std::type_index type);
    AssetRef LoadNow(const std::string& address, std::type_index type);
    // The addresses a key stands for: the asset at that address, or every asset file directly
    // in the folder of that name (extension dropped); the union for several keys, in order.
    std::vector<std::string> Locations(const std::vector<std::string>& keys) const;
    // How many loads reached the catalogue (the loader's cache keeps the rest away).
    int32_t LoadCount() const { return loads_; }
    // Forgets the clip list, so a changed one is read again.
    void Reset();

private:
    bool LoadClipList();
    std::string root_ = "content";
    int32_t latencyFrames_ = 0;
    int32_t loads_ = 0;
    bool clipsRead_ = false;
    std::map<std::string, float> clipLengths_;
};

}  // namespace engine
