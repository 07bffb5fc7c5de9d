#include "gui/widgets/EffectScale.h"

#include "gui/widgets/EffectTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

EffectScale::EffectScale() {
    ExposeOperation("Show", [this](const engine::Variant&) { Show(); });
    ExposeOperation("Hide", [this](const engine::Variant& v) { Hide(v.AsBool()); });
}

void EffectScale::ReadProps(const engine::PropertyBag& p) {
    scaleFromWhenShow = p.GetVector3("scaleFromWhenShow", scaleFromWhenShow);
    scaleToWhenShow = p.GetVector3("scaleToWhenShow", scaleToWhenShow);
    scaleFromWhenHide = p.GetFloat("scaleFromWhenHide", scaleFromWhenHide);
    scaleToWhenHide = p.GetFloat("scaleToWhenHide", scaleToWhenHide);
    posFromWhenShow = p.GetVector3("posFromWhenShow", posFromWhenShow);
    posToWhenShow = p.GetVector3("posToWhenShow", posToWhenShow);
}

void EffectScale::OnEnable() {
    PopScale(gameObject(), scaleFromWhenShow, scaleToWhenShow, [this] { OnShow(); });
    PopPosition(gameObject(), posFromWhenShow, posToWhenShow);
}

void EffectScale::Show() { gameObject()->SetActive(true); }

void EffectScale::Hide(bool bAtOnce) {
    if (bAtOnce) {
        gameObject()->SetActive(false);
        return;
    }
    engine::GameObject* go = gameObject();
    PopScale(go, engine::Vector3(scaleFromWhenHide), engine::Vector3(scaleToWhenHide), [go] { go->SetActive(false); });
}
