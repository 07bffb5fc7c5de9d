#pragma once
// The pair-match game's flying icon: puts a crew icon on the effect's material.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class UITexture;
}

class UIVfxTexture : public engine::Component {
public:
    // The widget whose material stands for the particles' (its main texture is the icon).
    engine::Handle<engine::UITexture> ps;

    // "Textures/pairMatchGame/" + "pilot/icon_" (1) or "steward/icon_" (2) + Id + 1 in two digits.
    static std::string IconPath(int32_t Id, int32_t gameType);
    void Init(int32_t Id, int32_t gameType);
    void ReadProps(const engine::PropertyBag& p) override;
};
