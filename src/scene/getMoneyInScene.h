#pragma once
// The money label that rises over a scene object when it earns: a price label
// that shows the amount and a position tween that lifts it, hidden at its end.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

class priceInfo;
namespace engine {
class TweenPosition;
}

class getMoneyInScene : public engine::Component {
public:
    engine::Handle<priceInfo> price;
    engine::Handle<engine::TweenPosition> tp;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Show(int32_t money);
    void OnTweenFinish();

private:
    bool finishAdded_ = false;
};
