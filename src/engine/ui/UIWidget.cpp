/*
 * Works out where a widget lies: its rectangle around the pivot, its corners in the world, and the
 * position and size its anchors give it. localRect feeds worldCorners, which in turn serves
 * BoundsIn and, through WorldCornersOf, the anchors of other widgets. UpdateAnchors measures the
 * targets in the parent's space and writes back the local position and the size. ReadProps fills
 * the fields and turns updating on when a side is anchored, so that Update goes on following the
 * targets.
 */
#include "engine/ui/UIWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect UIWidget::BoundsIn(const Transform* space, const std::vector<const UIWidget*>& widgets) {
    if (widgets.empty()) return Rect{};
    // An inside-out start that the first corner replaces on both sides, for coordinates within
    // 1e30.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const UIWidget* w : widgets)
        for (const Vector3& c : w->worldCorners()) {
            const Vector3 l = space->InverseTransformPoint(c);
            x0 = std::min(x0, l.x);
            y0 = std::min(y0, l.y);
            x1 = std::max(x1, l.x);
            y1 = std::max(y1, l.y);
        }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

float UIWidget::finalAlpha() const {
    // The nearest rectangle above (a widget or a panel) fades this one with it.
    for (GameObject* g = gameObject()->parent(); g; g = g->parent()) {
        // Recursion carries the fade up the tree: alpha 0.5 under a widget of 0.8 with nothing
        // above gives 0.4.
        if (auto* w = g->GetComponent<UIWidget>()) return color.a * w->finalAlpha();
        if (auto* p = g->GetComponent<UIPanel>()) return color.a * p->finalAlpha();
    }
    // The object's own panel counts only when no ancestor holds a widget or a panel.
    if (auto* p = gameObject()->GetComponent<UIPanel>()) return color.a * p->finalAlpha();
    return color.a;
}

UIPanel* UIWidget::panel() const { return gameObject()->GetComponentInParent<UIPanel>(); }

Vector2 UIWidget::PivotOffset(UIPivot p) {
    switch (p) {
        case UIPivot::TopLeft: return {0.0f, 1.0f};
        case UIPivot::Top: return {0.5f, 1.0f};
        case UIPivot::TopRight: return {1.0f, 1.0f};
        case UIPivot::Left: return {0.0f, 0.5f};
        case UIPivot::Center: return {0.5f, 0.5f};
        case UIPivot::Right: return {1.0f, 0.5f};
        case UIPivot::BottomLeft: return {0.0f, 0.0f};
        case UIPivot::Bottom: return {0.5f, 0.0f};
        case UIPivot::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

Rect UIWidget::localRect() const {
    const Vector2 po = pivotOffset();
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    // The local origin sits at the pivot: 100 by 40 with TopLeft gives x 0, y -40, so the
    // rectangle hangs below it.
    return Rect{-po.x * w, -po.y * h, w, h};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    const Rect r = localRect();
    Transform* t = transform();
    return {t->TransformPoint({r.x, r.y, 0}), t->TransformPoint({r.x, r.y + r.height, 0}),
            t->TransformPoint({r.x + r.width, r.y + r.height, 0}), t->TransformPoint({r.x + r.width, r.y, 0})};
}

// The first of widget, panel and root found on the object decides; otherwise `out` is left
// untouched.
bool UIWidget::WorldCornersOf(GameObject* go, std::array<Vector3, 4>& out) {
    if (!go) return false;
    if (auto* w = go->GetComponent<UIWidget>()) {
        out = w->worldCorners();
        return true;
    }
    if (auto* p = go->GetComponent<UIPanel>()) {
        out = p->worldCorners();
        return true;
    }
    if (auto* r = go->GetComponent<UIRoot>()) {
        const Vector2 s = r->size() * 0.5f;
        Transform* t = r->transform();
        out = {t->TransformPoint({-s.x, -s.y, 0}), t->TransformPoint({-s.x, s.y, 0}), t->TransformPoint({s.x, s.y, 0}),
               t->TransformPoint({s.x, -s.y, 0})};
        return true;
    }
    return false;
}

void UIWidget::UpdateAnchors() {
    if (!isAnchored() || !gameObject()) return;
    SetUpdating(true);  // anchored: followed each frame from here on
    Transform* t = transform();
    Transform* parent = t->parent();
    auto toParent = [&](const Vector3& w) { return parent ? parent->InverseTransformPoint(w) : w; };
    // The side of an anchor's target in the parent's space.
    auto side = [&](const UIAnchor& a, bool horizontal, float& out) {
        std::array<Vector3, 4> c;
        if (!WorldCornersOf(a.target.Get(), c)) return false;
        // Two opposite corners are enough for a target lying square to the parent's axes. With its
        // edges at 100 and 300, relative 0.5 and absolute 10 give 210.
        const Vector3 bl = toParent(c[0]), tr = toParent(c[2]);
        out = horizontal ? bl.x + (tr.x - bl.x) * a.relative + a.absolute
                         : bl.y + (tr.y - bl.y) * a.relative + a.absolute;
        return true;
    };
    const Rect r = localRect();
    Vector3 pos = t->localPosition();
    const Vector3 s = t->localScale();
    // The current edges in the parent's space; a side without a usable target keeps its edge.
    float left = pos.x + r.x * s.x, right = left + r.width * s.x;
    float bottom = pos.y + r.y * s.y, top = bottom + r.height * s.y;
    float v;
    if (side(leftAnchor, true, v)) left = v;
    if (side(rightAnchor, true, v)) right = v;
    if (side(bottomAnchor, false, v)) bottom = v;
    if (side(topAnchor, false, v)) top = v;
    // One anchored side moves the whole widget at its present size; two opposite ones stretch it.
    if (leftAnchor.isSet() && !rightAnchor.isSet()) right = left + r.width * s.x;
    if (rightAnchor.isSet() && !leftAnchor.isSet()) left = right - r.width * s.x;
    if (bottomAnchor.isSet() && !topAnchor.isSet()) top = bottom + r.height * s.y;
    if (topAnchor.isSet() && !bottomAnchor.isSet()) bottom = top - r.height * s.y;
    // A zero scale would divide by zero below. The size is stored in local units, so edges 200
    // apart at scale 0.5 give a width of 400.
    const float sx = s.x != 0.0f ? s.x : 1.0f, sy = s.y != 0.0f ? s.y : 1.0f;
    SetWidth(static_cast<int32_t>(std::lround((right - left) / sx)));
    SetHeight(static_cast<int32_t>(std::lround((top - bottom) / sy)));
    const Vector2 po = pivotOffset();
    // The pivot point goes back between the new edges: from 100 to 300, Center gives 200.
    pos.x = left + (right - left) * po.x;
    pos.y = bottom + (top - bottom) * po.y;
    t->SetLocalPosition(pos);
}

void UIWidget::ReadProps(const PropertyBag& p) {
    if (p.Has("size")) {
        const Vector2 s = p.GetVector2("size", Vector2(static_cast<float>(width_), static_cast<float>(height_)));
        // Fractions are cut off; a separate width or height read below overrides this.
        SetDimensions(static_cast<int32_t>(s.x), static_cast<int32_t>(s.y));
    }
    if (p.Has("width")) SetWidth(p.GetInt("width"));
    if (p.Has("height")) SetHeight(p.GetInt("height"));
    pivot = static_cast<UIPivot>(p.GetEnum(
        "pivot", {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"},
        static_cast<int32_t>(pivot)));
    depth = p.GetInt("depth", depth);
    color = p.GetColor("color", color);
    // Read after the colour so that it replaces the colour's own alpha.
    if (p.Has("alpha")) color.a = p.GetFloat("alpha", color.a);
    // "anchors": {"target": ref, "left": [relative, absolute], ...}; a side may name its own target.
    if (p.Has("anchors")) {
        const PropertyBag a = p.Sub("anchors");
        GameObject* common = a.GetObject("target");
        auto read = [&](const char* key, UIAnchor& out) {
            const PropertyValue* v = a.Raw(key);
            // A side that is not named keeps the anchor it had.
            if (!v) return;
            out.target = common;
            if (v->kind == PropertyValue::Kind::Array) {
                const std::vector<float> f = a.GetFloats(key);
                if (!f.empty()) out.relative = f[0];
                if (f.size() > 1) out.absolute = f[1];
            } else if (v->kind == PropertyValue::Kind::Object) {
                const PropertyBag s = a.Sub(key);
                if (GameObject* own = s.GetObject("target")) out.target = own;
                out.relative = s.GetFloat("relative", out.relative);
                out.absolute = s.GetFloat("absolute", out.absolute);
            }
        };
        read("left", leftAnchor);
        read("right", rightAnchor);
        read("bottom", bottomAnchor);
        read("top", topAnchor);
        // Update turns itself off on a widget without anchors, so it has to be turned on again
        // here.
        if (isAnchored()) SetUpdating(true);
    }
}

}  // namespace engine
