#pragma once
// One collected picture of the pair-match row: later entries draw over earlier ones.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class UISprite;
class UITexture;
}  // namespace engine

class pairPatternItem : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Init(int32_t Id, int32_t count, int32_t gameType);

    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::UITexture> icon;
};
