/*
 * Holds a bar's value and shows it on the foreground widget and the thumb. SetValue clamps and
 * snaps the value, stores it, redraws through ForceUpdate and then runs the callbacks, so
 * listeners see widgets that already match. ForceUpdate reads only stored state and can be called
 * at any time to redraw.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UISprite.h"

#include <cmath>

namespace engine {

void UIProgressBar::SetValue(float v) {
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps give four intervals: 0.3 * 4 = 1.2 rounds to 1, which is 0.25.
        v = std::round(v * steps) / steps;
    }
    // An unchanged value redraws but calls nobody, which also ends a loop of callbacks that set
    // the same value again.
    if (v == value_) {
        ForceUpdate();
        return;
    }
    value_ = v;
    ForceUpdate();
    // Saved and put back because a callback may set another bar, which makes itself current in
    // turn.
    UIProgressBar* previous = current;
    current = this;
    // A copy, so a callback can add or remove actions without upsetting the loop.
    const auto actions = onChangeActions;
    NamedCall::ExecuteAll(onChange);
    for (auto& a : actions)
        if (a) a(v);
    current = previous;
}

// Background first, then foreground, then a widget on this object; null when none of them has one.
UIWidget* UIProgressBar::barWidget() const {
    if (GameObject* b = backgroundWidget.Get())
        if (auto* w = b->GetComponent<UIWidget>()) return w;
    if (GameObject* f = foregroundWidget.Get())
        if (auto* w = f->GetComponent<UIWidget>()) return w;
    return gameObject()->GetComponent<UIWidget>();
}

void UIProgressBar::ForceUpdate() {
    GameObject* fg = foregroundWidget.Get();
    UIWidget* w = fg ? fg->GetComponent<UIWidget>() : nullptr;
    if (w) {
        auto* sprite = dynamic_cast<UISprite*>(w);
        if (sprite && sprite->type == UISprite::Type::Filled) {
            sprite->fillDirection =
                isHorizontal() ? UISprite::FillDirection::Horizontal : UISprite::FillDirection::Vertical;
            sprite->invert = isInverted();
            sprite->SetFillAmount(value_);
        } else {
            // The size is taken once, before the first resize. Reading it again later would take
            // the shrunken width as full: 200 at 0.5 becomes 100, then 50.
            if (fullSize_ < 0) fullSize_ = isHorizontal() ? w->width() : w->height();
            const int32_t size = static_cast<int32_t>(std::lround(static_cast<float>(fullSize_) * value_));
            if (isHorizontal()) w->SetWidth(size);
            else w->SetHeight(size);
        }
    }
    if (GameObject* th = thumb.Get())
        if (UIWidget* bar = barWidget()) {
            const Rect r = bar->localRect();
            // The thumb is measured from the left or bottom edge, so an inverted bar at 0.25 puts
            // it at 0.75.
            const float f = isInverted() ? 1.0f - value_ : value_;
            const Vector3 local = isHorizontal() ? Vector3(r.x + r.width * f, r.y + r.height * 0.5f, 0.0f)
                                                 : Vector3(r.x + r.width * 0.5f, r.y + r.height * f, 0.0f);
            th->transform()->SetPosition(bar->transform()->TransformPoint(local));
        }
}

void UIProgressBar::ReadProps(const PropertyBag& p) {
    if (p.Has("foregroundWidget")) foregroundWidget = p.GetObject("foregroundWidget");
    if (p.Has("backgroundWidget")) backgroundWidget = p.GetObject("backgroundWidget");
    if (p.Has("thumb")) thumb = p.GetObject("thumb");
    fillDirection = static_cast<FillDirection>(p.GetEnum("fillDirection",
                                                         {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"},
                                                         static_cast<int32_t>(fillDirection)));
    numberOfSteps = p.GetInt("numberOfSteps", numberOfSteps);
    // Stored directly rather than through SetValue, so loading runs no callbacks.
    value_ = p.GetFloat("value", value_);
    onChange = p.GetCalls("onChange");
}

}  // namespace engine
