/*
 * Scrolls content by moving this object and shifting the panel's clip offset the opposite way.
 * Drags, wheel steps, resets and pull-backs all end in MoveRelative, which keeps the two in step.
 * The offsets are computed from bounds, the content's rectangle, and clipRect, the window's, both
 * in this object's local units. A move leaves the content's bounds as they are in those units and
 * shifts the window instead. Drag also records momentum, which Update fades.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

namespace engine {

UIScrollView::UIScrollView() {
    // A press arrives as true and a release as false, so the pull-back waits for the release.
    ExposeOperation("OnPress", [this](const Variant& v) {
        if (!v.AsBool() && restrictWithinPanel) RestrictWithinBounds();
    });
    ExposeOperation("OnDrag", [this](const Variant&) { Drag(UICamera::currentDelta); });
    ExposeOperation("OnScroll", [this](const Variant& v) { Scroll(v.AsFloat()); });
}

UIPanel* UIScrollView::panel() const { return gameObject()->GetComponent<UIPanel>(); }

Rect UIScrollView::clipRect() const {
    UIPanel* p = panel();
    if (!p) return Rect{};
    const Rect c = p->finalClipRegion();
    // The panel's region is given by its centre; this turns it into the bottom-left form that
    // bounds uses, so edges can be compared directly.
    return Rect{c.x - c.width * 0.5f, c.y - c.height * 0.5f, c.width, c.height};
}

Rect UIScrollView::bounds() const {
    std::vector<UIWidget*> ws;
    gameObject()->GetComponentsInChildren<UIWidget>(ws, false);
    return UIWidget::BoundsIn(transform(), std::vector<const UIWidget*>(ws.begin(), ws.end()));
}

bool UIScrollView::shouldMoveHorizontally() const {
    if (movement == Movement::Vertical) return false;
    // The bounds are measured only when disableDragIfFits is set; otherwise content that fits may
    // still be dragged.
    return !disableDragIfFits || bounds().width > clipRect().width;
}

bool UIScrollView::shouldMoveVertically() const {
    if (movement == Movement::Horizontal) return false;
    return !disableDragIfFits || bounds().height > clipRect().height;
}

void UIScrollView::MoveRelative(const Vector3& delta) {
    transform()->SetLocalPosition(transform()->localPosition() + delta);
    // Moving the content up by 50 lowers the offset by 50, so the window stays in place on screen.
    // Changing one without the other would drag the window along.
    if (UIPanel* p = panel()) p->clipOffset -= Vector2(delta.x, delta.y);
}

void UIScrollView::Drag(Vector2 screenDelta) {
    if (!enabled()) return;
    UIRoot* root = gameObject()->GetComponentInParent<UIRoot>();
    // Screen pixels become root units; with no root, one pixel counts as one unit.
    Vector2 d = screenDelta * (root ? root->pixelSizeAdjustment() : 1.0f);
    if (!shouldMoveHorizontally()) d.x = 0.0f;
    if (!shouldMoveVertically()) d.y = 0.0f;
    if (d.x != 0.0f || d.y != 0.0f) {
        MoveRelative(Vector3(d, 0.0f));
        // Replaced rather than added to, so it holds the last move after the locked directions
        // were zeroed.
        currentMomentum = Vector3(d, 0.0f);
        movedThisFrame_ = true;
    }
}

void UIScrollView::Update() {
    // The first update after a drag leaves the momentum whole; fading starts with the next one
    // that had no drag. A momentum of 8 drops below 0.01 and becomes zero after ten such updates.
    if (movedThisFrame_) {
        movedThisFrame_ = false;
        return;
    }
    // Fades by half each still frame, so the items see the move settle.
    currentMomentum *= 0.5f;
    if (std::abs(currentMomentum.x) < 0.01f && std::abs(currentMomentum.y) < 0.01f) currentMomentum = Vector3(0.0f);
}

void UIScrollView::Scroll(float delta) {
    // At the default factor 0.25, a delta of 0.1 moves the content 2.5 units. The vertical
    // direction wins when both are allowed, and there a positive delta moves the content down.
    const float units = delta * scrollWheelFactor * 100.0f;
    if (shouldMoveVertically()) MoveRelative(Vector3(0.0f, -units, 0.0f));
    else if (shouldMoveHorizontally()) MoveRelative(Vector3(units, 0.0f, 0.0f));
    if (restrictWithinPanel) RestrictWithinBounds();
}

// Returns the move that closes a gap between content and window, or zero. With content from 0 to
// 500 and a window from 250 to 550, the right edge is 50 short, so x is 50; MoveRelative then
// shifts the window to 200 to 500.
Vector2 UIScrollView::ConstrainOffset() const {
    const Rect b = bounds(), c = clipRect();
    Vector2 off(0.0f);
    if (movement != Movement::Vertical) {
        if (b.width <= c.width) off.x = c.x - b.x;  // fits: its left edge at the window's
        else if (b.x > c.x) off.x = c.x - b.x;
        else if (b.x + b.width < c.x + c.width) off.x = c.x + c.width - (b.x + b.width);
    }
    if (movement != Movement::Horizontal) {
        // y points up, so the top edge is y plus height, and content that fits is aligned there
        // instead of at the bottom.
        const float bt = b.y + b.height, ct = c.y + c.height;
        if (b.height <= c.height) off.y = ct - bt;  // fits: its top edge at the window's
        else if (bt < ct) off.y = ct - bt;
        else if (b.y > c.y) off.y = c.y - b.y;
    }
    return off;
}

bool UIScrollView::RestrictWithinBounds() { return RestrictWithinBounds(true, true); }

bool UIScrollView::RestrictWithinBounds(bool horizontal, bool vertical) {
    Vector2 off = ConstrainOffset();
    if (!horizontal) off.x = 0.0f;
    if (!vertical) off.y = 0.0f;
    // Returns false without moving when nothing needs correcting, so the result tells whether the
    // content was shifted.
    if (off.x == 0.0f && off.y == 0.0f) return false;
    MoveRelative(Vector3(off, 0.0f));
    return true;
}

void UIScrollView::ResetPosition() {
    const Rect b = bounds(), c = clipRect();
    Vector2 off(0.0f);
    // Unlike the pull-back, this lines up the edges even when the content already covers the
    // window.
    if (movement != Movement::Vertical) off.x = c.x - b.x;
    if (movement != Movement::Horizontal) off.y = (c.y + c.height) - (b.y + b.height);
    MoveRelative(Vector3(off, 0.0f));
}

void UIScrollView::SetDragAmount(float x, float y, bool) {
    const Rect b = bounds(), c = clipRect();
    Vector2 off(0.0f);
    if (movement != Movement::Vertical) {
        // Content 500 wide in a window of 300 has 200 to spare, so x = 0.25 puts its left edge 50
        // left of the window's. Content that fits has no room, and any fraction gives the same
        // place.
        const float room = std::max(0.0f, b.width - c.width);
        off.x = (c.x - room * x) - b.x;
    }
    if (movement != Movement::Horizontal) {
        const float room = std::max(0.0f, b.height - c.height);
        // The sign differs from x because showing lower content means raising its top above the
        // window's.
        off.y = (c.y + c.height + room * y) - (b.y + b.height);
    }
    if (off.x != 0.0f || off.y != 0.0f) MoveRelative(Vector3(off, 0.0f));
}

void UIScrollView::ReadProps(const PropertyBag& p) {
    movement = static_cast<Movement>(
        p.GetEnum("movement", {"Horizontal", "Vertical", "Unrestricted"}, static_cast<int32_t>(movement)));
    restrictWithinPanel = p.GetBool("restrictWithinPanel", restrictWithinPanel);
    disableDragIfFits = p.GetBool("disableDragIfFits", disableDragIfFits);
    scrollWheelFactor = p.GetFloat("scrollWheelFactor", scrollWheelFactor);
    dragEffect = static_cast<DragEffect>(
        p.GetEnum("dragEffect", {"None", "Momentum", "MomentumAndSpring"}, static_cast<int32_t>(dragEffect)));
}

}  // namespace engine
