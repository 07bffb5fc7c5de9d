/*
 * Shows a line of text above a target and keeps the bubble placed there. SetText supplies the
 * target, the offset and, if needed, the camera; LateUpdate then applies them every frame. Handles
 * that come up empty just skip their part.
 */
#include "scene/dialogBubble.h"

#include "scene/LevelInfo.h"
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"

void dialogBubble::ReadProps(const engine::PropertyBag& p) {
    lb_dialog = p.Get<engine::UILabel>("lb_dialog");
    ts_bg = p.Get<engine::TweenScale>("ts_bg");
    camTrans = SceneProps::Transform(p, "camTrans");
}

void dialogBubble::SetText(const std::string& text, engine::Transform* target) {
    if (engine::TweenScale* t = ts_bg.Get()) {
        // Rewound first, so the scale animation plays from its start for each new text.
        t->ResetToBeginning();
        t->PlayForward();
    }
    if (engine::UILabel* l = lb_dialog.Get()) l->SetText(text);
    charTrans = target;
    deltaV = engine::Vector3(0.0f, 2.0f, 0.0f);
    // The level's camera is only a fallback for a bubble whose template named none.
    if (!camTrans && LevelInfo::instance)
        if (engine::GameObject* cam = LevelInfo::instance->camTrans.Get()) camTrans = cam->transform();
}

void dialogBubble::LateUpdate() {
    engine::Transform* t = transform();
    if (engine::Transform* cam = camTrans.Get()) t->SetRotation(cam->rotation());
    // A target at (3, 0, 4) puts the bubble at (3, 2, 4).
    if (engine::Transform* target = charTrans.Get()) t->SetPosition(target->position() + deltaV);
}
