/*
 * Maps one atlas sprite onto a mesh material and, when the name is set through SetSpriteName,
 * sizes the object and its parent's collider to match. Changing `mSpriteName` directly is picked
 * up by Update, which refreshes the texture but not the scale.
 */
#include "scene/SpriteInfo.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIAtlas.h"

namespace {
constexpr float kPixelsPerUnit = 640.0f;
}

void SpriteInfo::ReadProps(const engine::PropertyBag& p) {
    mAtlas = p.Get<engine::UIAtlas>("mAtlas");
    mSpriteName = p.GetString("mSpriteName", mSpriteName);
}

void SpriteInfo::Awake() {
    engine::GameObject* parent = gameObject()->parent();
    if (!parent) return;
    parentCollider = parent->GetComponent<engine::BoxCollider>();
    // The collider has no extent until SetScaleBySprite gives it the sprite's size.
    if (parentCollider) parentCollider->size = engine::Vector3(0.0f);
}

void SpriteInfo::SetSpriteName(const std::string& name) {
    mSpriteName = name;
    UpdateTexture();
    SetScaleBySprite();
}

void SpriteInfo::UpdateTexture() {
    const engine::UIAtlas::Sprite* s = mAtlas && !mSpriteName.empty() ? mAtlas->GetSprite(mSpriteName) : nullptr;
    if (!s) return;
    if (auto* r = gameObject()->GetComponent<engine::MeshRenderer>()) {
        const engine::Vector2 size = mAtlas->textureSize;
        r->material.SetTexture("_MainTex", mAtlas->texture);
        r->material.SetTextureScale("_MainTex", {s->rect.width / size.x, s->rect.height / size.y});
        // Sprite rectangles count y from the top, the texture offset from the bottom: y 0 and
        // height 256 in a 1024 texture give 0.75.
        r->material.SetTextureOffset("_MainTex", {s->rect.x / size.x, 1.0f - (s->rect.y + s->rect.height) / size.y});
    }
    lastSpriteName = mSpriteName;
}

void SpriteInfo::SetScaleBySprite() {
    const engine::UIAtlas::Sprite* s = mAtlas && !mSpriteName.empty() ? mAtlas->GetSprite(mSpriteName) : nullptr;
    if (!s) return;
    // A sprite 320 pixels wide becomes 0.5 units.
    const float w = s->rect.width / kPixelsPerUnit, h = s->rect.height / kPixelsPerUnit;
    transform()->SetLocalScale(engine::Vector3(w, h, 1.0f));
    if (parentCollider) parentCollider->size = engine::Vector3(w, h, 0.01f);
}
