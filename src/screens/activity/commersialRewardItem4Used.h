#pragma once
// A one-time reward for lottery tickets used: its step, its reward and the taken mark.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
struct PurchasableItem;
class Commersial1Wrapper;
class Commersial2Wrapper;

class commersialRewardItem4Used : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    // `idx` is the reward's number, 1 to 3.
    void Init(const PurchasableItem& info, int32_t idx, Commersial2Wrapper* uiWrapper);
    // Campaign 1 has no such rewards: nothing is ever marked taken.
    void Init(const PurchasableItem& info, int32_t idx, Commersial1Wrapper* uiWrapper);
    void RefreshGetReward(int32_t rewardsGot);

    engine::Handle<engine::UILabel> lb_price;
    engine::Handle<engine::UILabel> lb_count;
    engine::Handle<engine::UISprite> sp_icon;
    engine::Handle<engine::GameObject> sp_got;
    int32_t idx = 0;
    int32_t iconDimension = 25;

private:
    void Bind(const PurchasableItem& info, int32_t number);
};
