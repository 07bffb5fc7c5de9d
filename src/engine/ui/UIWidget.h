#pragma once
// A rectangle of the widget tree: size, pivot, depth (order within its panel),
// colour and alpha, and anchors that pin its sides to another rectangle.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// A side pinned at `relative` (0 the target's left or bottom, 1 its right or
// top) plus `absolute` units.
struct UIAnchor {
    Handle<GameObject> target;
    float relative = 0.0f;
    float absolute = 0.0f;
    bool isSet() const { return static_cast<bool>(target); }
};

class UIWidget : public Component {
public:
    UIPivot pivot = UIPivot::Center;
    int32_t depth = 0;
    Color color = Color::White();
    // Followed each frame while any is set. A widget without anchors leaves the
    // frame's Update walk: anchors given to a running widget take hold at its
    // next UpdateAnchors() (templates set them before it starts).
    UIAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    virtual void SetWidth(int32_t w) { width_ = w < 2 ? 2 : w; }
    virtual void SetHeight(int32_t h) { height_ = h < 2 ? 2 : h; }
    void SetDimensions(int32_t w, int32_t h) {
        SetWidth(w);
        SetHeight(h);
    }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // Alpha times that of the widget or panel above it.
    float finalAlpha() const;
    UIPanel* panel() const;

    // 0..1 from the left and from the bottom.
    static Vector2 PivotOffset(UIPivot p);
    Vector2 pivotOffset() const { return PivotOffset(pivot); }
    // The rectangle in local units: x, y its bottom-left corner.
    Rect localRect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    // The rectangle (x, y its bottom-left) around the widgets' corners in the local space of `space`.
    static Rect BoundsIn(const Transform* space, const std::vector<const UIWidget*>& widgets);
    // The corners of whatever an anchor may target: a widget, a panel, a root.
    static bool WorldCornersOf(GameObject* go, std::array<Vector3, 4>& out);

    bool isAnchored() const {
        return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
    }
    // Moves and sizes the widget to its anchors (each frame while anchored).
    void UpdateAnchors();

    void ReadProps(const PropertyBag& p) override;
    void Start() override { UpdateAnchors(); }
    void Update() override {
        if (isAnchored()) UpdateAnchors();
        else SetUpdating(false);  // nothing to follow
    }

protected:
    int32_t width_ = 100;
    int32_t height_ = 100;
};

}  // namespace engine
