#pragma once
// Shows rain, snow or petals over the airport and tints the background.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

class weatherController : public engine::Component {
public:
    engine::GameObject* rain = nullptr;
    engine::GameObject* snow = nullptr;
    engine::GameObject* flower = nullptr;
    // The background's material colour; absent when the template has no background.
    bool bgRender = false;
    engine::Color bgColor = engine::Color::White();

    void ReadProps(const engine::PropertyBag& p) override;
    // 3 petals, 2 snow, 1 rain; nothing is hidden again.
    void SetWeather(int32_t weather);
};
