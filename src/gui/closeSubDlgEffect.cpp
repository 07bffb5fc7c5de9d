/*
 * Shrinks its object with a scale tween, then hides it, restores its scale and tells GuiListener
 * that the sub-dialog closed.
 */
#include "gui/closeSubDlgEffect.h"
#include "gui/GuiListener.h"

#include "gui/UIUtil.h"

#include "engine/core/GameObject.h"

closeSubDlgEffect::closeSubDlgEffect() {
    ExposeOperation("Try2Close", [this](const engine::Variant&) { Try2Close(); });
}

void closeSubDlgEffect::Try2Close() {
    // The object may be destroyed during the tween, so the callback holds a handle, not a pointer.
    engine::Handle<engine::GameObject> h(gameObject());
    UIUtil::DoTweenScale(gameObject(), 1.0f, 0.8f, 0.2f, [h] {
        engine::GameObject* go = h.Get();
        if (!go) return;
        go->SetActive(false);
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        // A spot unlock that waited for the sub-dialog is shown now.
        GuiListener::Get().SubDialogClosed();
    });
}
