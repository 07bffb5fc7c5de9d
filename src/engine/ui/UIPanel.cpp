/*
 * Works out a panel's clip region, alpha and point or widget visibility, and keeps one draw call
 * per widget that has been asked about. The region comes from finalClipRegion, which the corner
 * and visibility tests share, so they agree on centre and size. Draw calls take two steps:
 * FindDrawCall notes the widget, and LateUpdate later turns the notes into batches, so a first
 * request returns null.
 */
#include "engine/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace engine {

// An unclipped panel reports the size of its root, or of the screen when no root is above it, and
// ignores baseClipRegion. ConstrainButDontClip still returns the base region here, although
// hasClipping is false for it.
Rect UIPanel::finalClipRegion() const {
    if (clipping == UIClipping::None) {
        UIRoot* root = gameObject()->GetComponentInParent<UIRoot>();
        const Vector2 s = root ? root->size() : UIRoot::ScreenSize();
        return Rect{clipOffset.x, clipOffset.y, s.x, s.y};
    }
    return Rect{baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.width,
                baseClipRegion.height};
}

float UIPanel::finalAlpha() const {
    float a = alpha;
    // Stops at the nearest panel above, whose own finalAlpha carries on upward. Alphas of 0.5 and
    // 0.5 therefore give 0.25, with each panel counted once.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* p = g->GetComponent<UIPanel>()) return a * p->finalAlpha();
    return a;
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    const Rect r = finalClipRegion();
    // The rect holds its centre, so the edges lie half a size to either side. Corners go
    // bottom-left, top-left, top-right, bottom-right.
    const float x0 = r.x - r.width * 0.5f, x1 = r.x + r.width * 0.5f;
    const float y0 = r.y - r.height * 0.5f, y1 = r.y + r.height * 0.5f;
    Transform* t = transform();
    return {t->TransformPoint({x0, y0, 0}), t->TransformPoint({x0, y1, 0}), t->TransformPoint({x1, y1, 0}),
            t->TransformPoint({x1, y0, 0})};
}

bool UIPanel::IsVisible(const UIWidget* w) const {
    if (!w) return false;
    if (!hasClipping() || !enabled()) return true;
    const Rect r = finalClipRegion();
    const Rect b = UIWidget::BoundsIn(transform(), {w});
    const float x0 = b.x, y0 = b.y, x1 = b.x + b.width, y1 = b.y + b.height;
    const float cx0 = r.x - r.width * 0.5f, cx1 = r.x + r.width * 0.5f;
    const float cy0 = r.y - r.height * 0.5f, cy1 = r.y + r.height * 0.5f;
    // Strict comparisons mean that a widget merely touching the region's edge is not visible.
    return x1 > cx0 && x0 < cx1 && y1 > cy0 && y0 < cy1;
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
    for (const GameObject* g = gameObject(); g; g = g->parent()) {
        auto* p = g->GetComponent<UIPanel>();
        if (!p || !p->hasClipping() || !p->enabled()) continue;
        // Each panel tests the point in its own local units, because the panels above may be moved
        // or scaled differently.
        const Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
        const Rect r = p->finalClipRegion();
        if (local.x < r.x - r.width * 0.5f || local.x > r.x + r.width * 0.5f || local.y < r.y - r.height * 0.5f ||
            local.y > r.y + r.height * 0.5f)
            return false;
    }
    return true;
}

UIDrawCall* UIPanel::FindDrawCall(const UIWidget* w) {
    if (!w) return nullptr;
    for (const auto& b : drawCalls_)
        if (b.widget.Get() == w) return b.drawCall.get();
    for (const auto& a : asked_)
        if (a.Get() == w) return nullptr;
    // The scan above keeps a widget from being queued twice, which would give it two batches.
    asked_.emplace_back(const_cast<UIWidget*>(w));
    return nullptr;
}

void UIPanel::LateUpdate() {
    // Batches of widgets that are gone go with them.
    drawCalls_.erase(std::remove_if(drawCalls_.begin(), drawCalls_.end(), [](const Batch& b) { return !b.widget; }),
                     drawCalls_.end());
    // A widget that went away while waiting is skipped. The draw call is held by pointer, so its
    // address survives growth of the vector and ends with its batch.
    for (auto& a : asked_)
        if (a) drawCalls_.push_back(Batch{a, std::make_unique<UIDrawCall>()});
    asked_.clear();
}

void UIPanel::ReadProps(const PropertyBag& p) {
    depth = p.GetInt("depth", depth);
    alpha = p.GetFloat("alpha", alpha);
    clipping = static_cast<UIClipping>(p.GetEnum(
        "clipping", {"None", "TextureMask", "SoftClip", "ConstrainButDontClip"}, static_cast<int32_t>(clipping)));
    baseClipRegion = p.GetRect("clipRegion", baseClipRegion);
    clipOffset = p.GetVector2("clipOffset", clipOffset);
    clipSoftness = p.GetVector2("clipSoftness", clipSoftness);
}

}  // namespace engine
