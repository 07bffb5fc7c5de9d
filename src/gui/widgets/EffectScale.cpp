/*
 * Scales and moves a dialog part into its shown state when its object is enabled, and shrinks it
 * before deactivating on Hide. The start and end values come from the template through ReadProps,
 * so they must be read before OnEnable to affect that entry. Show only activates the object.
 */
#include "gui/widgets/EffectScale.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

namespace {
// Dialog parts pop: 0.2 s, at the end value a tenth of the way in.
constexpr float kPopSeconds = 0.2f;
}  // namespace

EffectScale::EffectScale() {
    ExposeOperation("Show", [this](const engine::Variant&) { Show(); });
    ExposeOperation("Hide", [this](const engine::Variant& v) { Hide(v.AsBool()); });
}

void EffectScale::ReadProps(const engine::PropertyBag& p) {
    scaleFromWhenShow = p.GetVector3("scaleFromWhenShow", scaleFromWhenShow);
    scaleToWhenShow = p.GetVector3("scaleToWhenShow", scaleToWhenShow);
    // The hide scales are single numbers that Hide spreads over all three axes, unlike the vectors
    // used for showing.
    scaleFromWhenHide = p.GetFloat("scaleFromWhenHide", scaleFromWhenHide);
    scaleToWhenHide = p.GetFloat("scaleToWhenHide", scaleToWhenHide);
    posFromWhenShow = p.GetVector3("posFromWhenShow", posFromWhenShow);
    posToWhenShow = p.GetVector3("posToWhenShow", posToWhenShow);
}

void EffectScale::OnEnable() {
    UIUtil::DoTweenScale(gameObject(), scaleFromWhenShow, scaleToWhenShow, kPopSeconds, 0.1f, 1.0f,
                         [this] { OnShow(); });
    UIUtil::DoTweenPosition(gameObject(), posFromWhenShow, posToWhenShow, kPopSeconds, 0.1f, 1.0f);
}

void EffectScale::Show() { gameObject()->SetActive(true); }

void EffectScale::Hide(bool bAtOnce) {
    if (bAtOnce) {
        gameObject()->SetActive(false);
        return;
    }
    engine::GameObject* go = gameObject();
    // Deactivation waits for the completion, so the object stays active for the 0.2 s of the
    // shrink.
    UIUtil::DoTweenScale(go, engine::Vector3(scaleFromWhenHide), engine::Vector3(scaleToWhenHide), kPopSeconds, 0.1f,
                         1.0f, [go] { go->SetActive(false); });
}
