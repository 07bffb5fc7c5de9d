/*
 * Keeps a bar turned with the scene's camera, which Start finds by tag, and passes text and fill
 * on to its widgets. A missing camera or widget is skipped.
 */
#include "gui/widgets/ProgressWrapper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void ProgressWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("text")) text = p.Get<engine::UILabel>("text");
    if (p.Has("productionSprite")) productionSprite = p.Get<engine::UISprite>("productionSprite");
}

void ProgressWrapper::Start() {
    // The airport scene's camera.
    if (engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera")) camTrans = cam->transform();
}

void ProgressWrapper::Update() {
    // Looks along the camera's forward direction, not at the camera, so the bar stays parallel to
    // the view wherever it stands on screen.
    if (engine::Transform* cam = camTrans.Get()) transform()->LookAt(transform()->position() + cam->forward());
}

void ProgressWrapper::SetText(const std::string& s) {
    engine::UILabel* l = text.Get();
    if (!l) return;
    // The label may be disabled until it first has text to show.
    if (!l->enabled()) l->SetEnabled(true);
    l->SetText(s);
}

void ProgressWrapper::SetRatio(float ratio) {
    if (auto* s = productionSprite.Get()) s->SetFillAmount(ratio);
}
