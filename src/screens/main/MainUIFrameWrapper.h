#pragma once
// The view of the main screen: the component on its template's root, whose
// operations the frame calls by name.
#include "gui/GUIFrameWrapper.h"

#include <cstdint>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

class MainUIFrameWrapper : public GUIFrameWrapper {
public:
    MainUIFrameWrapper();
    void Awake() override;
    void Update() override;

    void Initialize();
    void RefreshAccleration();
    void UpdateAccleration();
    void ShowAccelerationEffect();
    void HideAccelerationEffect();
    void ShowAd2RecoverAccelerationPower();
    void HideAd2RecoverAccelerationPower();
    void ShowAirplaneAnimation(int32_t level);
    void ShowBtns(bool show);
    void ShowAdvShopGroup();
    void HideAdvShopGroup();

    engine::UISprite* sp_accelerationCircle = nullptr;
    engine::UILabel* lb_acceleration = nullptr;
    engine::GameObject* accelerationIndicator = nullptr;
    engine::GameObject* vfx_acceleration = nullptr;
    engine::GameObject* adv4PowerGroup = nullptr;
    engine::GameObject* advShopGroup = nullptr;
    engine::GameObject* btnGroup = nullptr;
    engine::GameObject* offlineBenifitBtn = nullptr;
    engine::GameObject* wgt_animation = nullptr;
    engine::UITweener* tp_animation = nullptr;
    bool isPlayingAnimation = false;
    int32_t animationAirplaneLevel = 0;
};
