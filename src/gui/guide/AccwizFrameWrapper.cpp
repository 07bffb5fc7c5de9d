#include "gui/guide/AccwizFrameWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/AccwizFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

AccwizFrameWrapper::AccwizFrameWrapper() {
    ExposeOperation("UpdateBgClip", [this](const engine::Variant& v) { UpdateBgClip(v.As<engine::GameObject>()); });
    ExposeOperation("ShowHint", [this](const engine::Variant& v) { ShowHint(v.AsString()); });
}

void AccwizFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    if (p.Has("BgMask")) BgMask = p.GetObject("BgMask");
    if (p.Has("ClickHint")) ClickHint = p.GetObject("ClickHint");
    if (p.Has("hintLabel")) hintLabel = p.Get<engine::UILabel>("hintLabel");
}

void AccwizFrameWrapper::UpdateBgClip(engine::GameObject* target) {
    spriteCompont = target ? target->GetComponent<engine::UIWidget>() : nullptr;
    const bool show = target && (spriteCompont || target->GetComponent<engine::BoxCollider>());
    if (engine::GameObject* m = BgMask.Get()) m->SetActive(show);
    engine::UIWidget* w = spriteCompont.Get();
    engine::UILabel* label = hintLabel.Get();
    if (!w || !label) return;
    Game* g = App::Game();
    const float H = g && g->GUIFrameMgr() ? static_cast<float>(g->GUIFrameMgr()->AdjuestedScreenHeight()) : 1280.0f;
    const float padding = 10.0f;
    engine::GameObject* root = engine::GameObject::FindInScene("UI Root");
    const engine::Vector3 pos =
        root ? root->transform()->InverseTransformPoint(w->transform()->position()) : w->transform()->position();
    const engine::Vector2 size = label->printedSize();
    engine::Vector3 at = pos;
    if (pos.y > H / 2 - 100) at.y = pos.y - (padding + size.y / 2 + w->height() / 2.0f);
    else if (pos.y < 100 - H / 2) at.y = pos.y + (padding + size.y / 2 + w->height() / 2.0f);
    else at.x = pos.x + (pos.x >= 0 ? -1.0f : 1.0f) * (padding + size.x / 2 + w->width() / 2.0f);
    hintLabelPos = at;
}

void AccwizFrameWrapper::ShowHint(const std::string& text) {
    if (engine::UILabel* l = hintLabel.Get()) {
        l->SetText(text);
        l->transform()->SetLocalPosition(hintLabelPos);
    }
}
