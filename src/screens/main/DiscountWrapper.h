#pragma once
// The view of the discount offer: the advert or the purchase presentation of
// the current offer, the advert offer's countdown, and the recruit's progress
// and result card.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class TweenScale;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class recruitResult;

class DiscountWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    DiscountWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    void ShowRecruitProgress();
    void CloseRecruit();
    // The countdown's text for ticks left: minutes while any, else seconds; nothing below zero.
    static std::string TimeLeftText(int64_t ticks);

    engine::UILabel* lb_msg = nullptr;
    engine::GameObject* adGroup = nullptr;
    engine::GameObject* discountGroup = nullptr;
    engine::UISprite* sp_ad_icon = nullptr;
    engine::UISprite* sp_discount_icon = nullptr;
    engine::UILabel* lb_ad_name = nullptr;
    engine::UILabel* lb_discount_name = nullptr;
    engine::UILabel* lb_discount_price = nullptr;
    engine::UILabel* lb_original_price = nullptr;
    engine::GameObject* timeLeftGroup = nullptr;
    engine::UILabel* lb_timeLeft = nullptr;
    engine::GameObject* recruitInProgressGroup = nullptr;
    engine::UIProgressBar* pb_recruiting = nullptr;
    bool bRecruiting = false;
    float recruitDuration = 3.0f;
    float recruitTime = 0.0f;
    std::vector<engine::Handle<engine::TweenScale>> ts_recruitInProgress;
    engine::GameObject* recruitResultGroupGo = nullptr;
    recruitResult* recruitResult_ = nullptr;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    bool localizationDone = false;
};
