#pragma once
// A dish slot of a kitchen line's belt: shown when the line makes a dish,
// it travels by its position tween and reports its arrival to the line.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UISprite;
class TweenPosition;
}  // namespace engine
class KitchenLineItem;

class FoodOnKitchenLine : public engine::Component {
public:
    FoodOnKitchenLine();
    void Awake() override;

    void Show(int32_t foodId, KitchenLineItem* line);
    void OnTpFinished();

    engine::Handle<engine::UISprite> icon;
    engine::Handle<engine::TweenPosition> tp;
    int32_t status = 0;  // 0 idle, 1 travelling
    int32_t icon_size = 80;
    engine::Handle<KitchenLineItem> myLine;
};
