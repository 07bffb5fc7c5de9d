#pragma once
// A pooled-list row with a 3D avatar drawn into one of a few render textures.
#include "gui/widgets/InfiniteItemBehavior.h"

#include <vector>

namespace engine {
class UITexture;
}
class InfiniteItemWith3DMgr;

class InfiniteItemWith3D : public InfiniteItemBehavior {
public:
    engine::Handle<InfiniteItemWith3DMgr> mgr;
    int32_t characterID = 1901001;
    int32_t itemIdx = 0;
    int32_t renderTexIdx = -1;
    std::vector<engine::Handle<engine::UITexture>> avatarTextures;

    InfiniteItemWith3D();
    void OnShow() override {}
    void OnHide() override;
    void SetRenderTexIdx(int32_t slot);

    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
