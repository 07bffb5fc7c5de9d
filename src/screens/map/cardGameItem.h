#pragma once
// One card of the card game: its picture id, face up or down, and the copy of
// its face that flies to the reward at the end.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>

namespace engine {
class UISprite;
class TweenPosition;
class TweenScale;
}  // namespace engine

class cardGameItem : public engine::Component {
public:
    cardGameItem();
    void ReadProps(const engine::PropertyBag& p) override;

    void Initialize(int32_t data, const engine::Vector3& destPos, engine::GameObject* movingGroup);
    void OnClick();
    // Turns the card back after a mismatch and lets the player tap again.
    void ShowDefault();
    void ShowPaired();
    // A face-up card sends a copy of its face to the reward.
    void PlayEndAnimation();
    int32_t Data() const { return data; }

    static constexpr float kScaleSeconds = 0.25f;
    static constexpr float kMoveSeconds = 0.4f;

    int32_t data = 0;
    bool bShowIcon = false;
    engine::Handle<engine::UISprite> sp_icon, sp_bg, sp_iconMoving;
    // Scale and position tweens of the flying copy.
    engine::Handle<engine::TweenScale> ts_moving;
    engine::Handle<engine::TweenPosition> tp_Moving;
    engine::Handle<engine::GameObject> ps_paired, movingGroup;
    engine::Vector3 destPos{0.0f};
};
