/*
 * Starts the grid-cell tweens on a list of parts instead of a grid's children. CeilsAppear obtains
 * the tween component for the chosen type and starts it with grid set to false. That component
 * reads parts2Show, delayToShow and bInverse back from here, and its shared step clears bExecuting
 * once the last part enters.
 */
#include "gui/widgets/EffectForPartShownByOrder.h"

#include "gui/widgets/GridCeilTweenBase.h"
#include "gui/widgets/GridCeilTweens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIWidget.h"

void EffectForPartShownByOrder::ReadProps(const engine::PropertyBag& p) {
    // The names must stand in the order of ECeilTweenType's values, because the result is cast
    // straight to it.
    ceilTweenType = static_cast<engine::UIGrid::ECeilTweenType>(p.GetEnum(
        "ceilTweenType",
        {"None", "FadeIn", "ScaleFadeIn", "ScaleIn", "MoveTwoStepIn", "MoveInHorizentally", "MoveInVertically"},
        static_cast<int32_t>(ceilTweenType)));
    bDoTweenOnce = p.GetBool("bDoTweenOnce", bDoTweenOnce);
    const engine::PropertyBag info = p.Sub("ceilTweenInfo");
    ceilTweenInfo.ceilTweenDuration = info.GetFloat("ceilTweenDuration", ceilTweenInfo.ceilTweenDuration);
    ceilTweenInfo.ceilTweenInterval = info.GetFloat("ceilTweenInterval", ceilTweenInfo.ceilTweenInterval);
    delayToShow = p.GetFloat("delayToShow", delayToShow);
    bInverse = p.GetBool("bInverse", bInverse);
    if (const auto* raw = p.Raw("parts2Show"); raw && raw->kind == engine::PropertyValue::Kind::Array)
        for (const auto& v : raw->items)
            parts2Show.emplace_back(dynamic_cast<engine::UIWidget*>(p.ResolveComponent(
                v, [](engine::Component* c) { return dynamic_cast<engine::UIWidget*>(c) != nullptr; })));
}

void EffectForPartShownByOrder::CeilsAppear() {
    if (bExecuting || ceilTweenType == engine::UIGrid::ECeilTweenType::None) return;
    GridCeilTweenBase* kind = AddCeilTween(gameObject(), ceilTweenType);
    if (!kind) return;
    bExecuting = true;
    kind->StartTween(ceilTweenInfo.ceilTweenDuration, ceilTweenInfo.ceilTweenInterval, false);
    // With None stored, the next activation stops at the first check; the run just started is not
    // affected.
    if (bDoTweenOnce) ceilTweenType = engine::UIGrid::ECeilTweenType::None;
}
