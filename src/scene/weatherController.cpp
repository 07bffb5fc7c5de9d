/*
 * Switches on the object for the weather number it is given and works out a grey tint for the
 * background, which it stores in bgColor.
 */
#include "scene/weatherController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

void weatherController::ReadProps(const engine::PropertyBag& p) {
    rain = p.GetObject("rain");
    snow = p.GetObject("snow");
    flower = p.GetObject("flower");
    bgRender = p.GetBool("bgRender", bgRender);
}

void weatherController::SetWeather(int32_t weather) {
    if (weather == 3 && flower) flower->SetActive(true);
    if (weather == 2 && snow) snow->SetActive(true);
    if (weather == 1 && rain) rain->SetActive(true);
    // Weather 1 and 2 darken each colour channel to 0.7 with alpha staying 1; other numbers, 3
    // included, give full white.
    const float tint = weather == 2 || weather == 1 ? 0.7f : 1.0f;
    if (bgRender) bgColor = engine::Color(tint, tint, tint, 1.0f);
}
