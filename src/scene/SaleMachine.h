#pragma once
// The vending machine: a tap pays a coin (after a short cool-down) and shows
// the money label over the machine.
#include "scene/ColliderTap.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <memory>

class getMoneyInScene;
namespace engine {
class Prefab;
}

class SaleMachine : public engine::Component {
public:
    static constexpr const char* kLabelPrefab = "UI/ticketSold";
    // Between the end of one paid tap and the next.
    static constexpr float kCoolDown = 0.05f;

    int32_t count = 1;
    float fCoolDownTime = 0.0f;
    engine::Handle<getMoneyInScene> getMoneyWrapper;

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    engine::Task<void> OnClick();
    engine::Task<void> ShowGetMoney(int32_t money);

private:
    ColliderTap tap_;
};
