#pragma once
// A price: a currency icon beside a number that turns red while the player
// cannot pay it. The label filled last is the current one, which the model
// re-colours when money arrives from an advert or an exchange.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"

#include <cstdint>
#include <string>

struct ChangeNotice;
namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class priceInfo : public engine::Component {
public:
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // type: 0 cash, 1 diamonds.
    void SetText(int32_t count, int32_t type, bool bRedIfNotEnough);
    bool CheckEnough();
    // Money that came in re-tests the price shown last.
    static void OnChange(const ChangeNotice& n);
    // A dialog's own amount, filled without taking over the screen's current label,
    // which the model re-tests once the money the dialog offers has arrived.
    void SetTextAside(int32_t count, int32_t type, bool bRedIfNotEnough);
    void DisableText();
    void RefreshLocation();

    // The label filled last, or null once its object is gone.
    static priceInfo* Current() { return currentPriceInfo.get().Get(); }
    // Held by the running engine.
    struct Shared {
        engine::Handle<priceInfo> currentPriceInfo;
    };
    static constexpr engine::OwnedField<&Shared::currentPriceInfo> currentPriceInfo{};

    engine::UISprite* sp_icon = nullptr;
    engine::UILabel* lb_count = nullptr;
    std::string text;
    float initY = 0.0f;
    float initX = 0.0f;
    int32_t type = 0;
    int32_t count = 0;
    bool bRedIfNotEnough = false;
    engine::Color oldColor = engine::Color::White();
    bool oldColorGot = false;

private:
    bool started_ = false;
};
