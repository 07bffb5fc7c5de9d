#pragma once
// The advert board by the road: it cycles its pictures and, tapped, tells
// what the board level earns from adverts.
#include "scene/ColliderTap.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class MeshRenderer;
}

class AdvertiseBoard : public engine::Component {
public:
    static constexpr int32_t kBoardType = 16001;

    engine::Handle<engine::MeshRenderer> boardRenderer;
    // Texture asset keys; an empty key is a missing picture.
    std::vector<std::string> textures;
    int32_t curTextureId = 0;
    float timeShown = 0.0f;
    float switchDuration = 10.0f;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void SwitchBoardImage();
    void OnClick();

private:
    ColliderTap tap_;
};
