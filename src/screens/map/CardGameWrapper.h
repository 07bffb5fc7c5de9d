#pragma once
// The view of the card game: the twelve cards, the taps and pairs counters,
// the give-up button and the counted reward with its get button.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine
class cardGameItem;

class CardGameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    CardGameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void ResetCards();
    void RefreshInfo(bool bPair);
    void OnGameCompleted();
    void StartRewardAnimation(int32_t amount);
    void OnGetReward();
    void ShowGetButton();

    static constexpr float kCountSeconds = 4.0f;
    static constexpr float kCloseSeconds = 1.5f;
    static constexpr std::array<int32_t, 12> cardSpriteSurfixes = {12001, 12002, 12003, 12004, 12005, 12006,
                                                                   12001, 12002, 12003, 12004, 12005, 12006};

    std::vector<engine::Handle<cardGameItem>> cardList;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    engine::Handle<engine::UILabel> lb_clickTimesLeft, lb_paired, lb_rewardCount, lb_getBtn;
    engine::Handle<engine::UISprite> sp_reward;
    // The pair counter's bounce at a pair, and the result's at the reward.
    engine::Handle<engine::TweenScale> ts_pair, ts_reward;
    engine::Handle<engine::GameObject> giveupBtn, movingDest, movingGroup, resultGroup, rewardVfx, getBtnGo;
    // The counted number: its target and where the count stands.
    int32_t countTarget = 0;
    float counted = 0.0f;
    bool bCounting = false;
};
