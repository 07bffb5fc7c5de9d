#pragma once
// A slow colour drift of a mesh: one channel at a time moves up or down, in six
// phases, through the material's colour "_Color1".
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"

#include <array>

class GradiantColorChange : public engine::Component {
public:
    std::array<int32_t, 6> ChannelChangeSignOrder{1, -1, 1, -1, 1, -1};
    std::array<int32_t, 6> ChannelChangeOrder{2, 0, 1, 2, 0, 1};
    engine::Color startColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color curColor{1.0f, 1.0f, 1.0f, 1.0f};
    float speed = 1.0f;
    float singeChannelChangeDuration = 2.0f;
    float minChannelValue = 0.0f;
    float maxChannelValue = 1.0f;
    float elapsedTime = 0.0f;
    int32_t currentChannel = 0;
    engine::Handle<engine::MeshRenderer> myRenderer;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;
};
