#pragma once
// The view of the lottery: the wheel's spin and highlight, the sector labels
// and the start button, which reads "leave" after the prize.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class UISprite;
class TweenAlpha;
class TweenRotation;
}  // namespace engine

class LotteryWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    LotteryWrapper();
    void ReadProps(const engine::PropertyBag& p) override;

    void Init();
    void StartLottery();
    void RefreshLotteryStart();

    // How long the wheel turns and the highlight shines.
    static constexpr float kSpinSeconds = 2.0f;
    static constexpr float kShineSeconds = 0.5f;

    std::vector<engine::Handle<engine::UILabel>> lb_localizations, lotteryLabels;
    engine::Handle<engine::UILabel> lb_startLottery;
    engine::Handle<engine::GameObject> wheel, rewardVfx, lotteryGroup;
    std::vector<engine::Handle<engine::UISprite>> lotteryItems;
    // The wheel's turn and the highlight's flash.
    engine::Handle<engine::TweenRotation> tr_lottery_bg;
    engine::Handle<engine::TweenAlpha> tr_lottery_shine;
    int lotteryTimes = 0;
    bool bLotteryRotating = false;
    bool bLotteryInitialized = false;
    // The wheel's end angle of the last spin.
    float endAngle = 0.0f;
};
