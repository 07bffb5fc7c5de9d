#pragma once
// Content that drags inside the clipping panel on the same object: a drag
// moves the content one way and the clip offset the other, so the visible
// window stays put; on release the content is pulled back within the window.
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"

namespace engine {

class UIPanel;

class UIScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement movement = Movement::Horizontal;
    bool restrictWithinPanel = true;
    bool disableDragIfFits = false;
    float scrollWheelFactor = 0.25f;
    DragEffect dragEffect = DragEffect::MomentumAndSpring;
    // The content's recent movement: the last drag's move, fading out over a few
    // frames once the drag stops; zero while the content is still.
    Vector3 currentMomentum{0.0f};

    UIScrollView();
    UIPanel* panel() const;
    // The widgets below it, in its local units (x, y bottom-left).
    Rect bounds() const;
    bool shouldMoveHorizontally() const;
    bool shouldMoveVertically() const;

    // Moves the content by local units (the clip offset follows the other way).
    virtual void MoveRelative(const Vector3& delta);
    // A drag of the content by screen pixels, along the allowed directions.
    void Drag(Vector2 screenDelta);
    void Scroll(float delta);
    // Pulls the content back so it covers the window (or starts at its top-left when it fits).
    bool RestrictWithinBounds();
    // The same, only along the directions asked for (and the view may move in).
    bool RestrictWithinBounds(bool horizontal, bool vertical);
    // Scrolls to a fraction of the room the content has beyond the window:
    // 0 shows its left (top) edge, 1 its right (bottom) edge.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    // Shows the content's top-left.
    void ResetPosition();

    void ReadProps(const PropertyBag& p) override;
    void Update() override;

private:
    bool movedThisFrame_ = false;
    Rect clipRect() const;
    Vector2 ConstrainOffset() const;
};

}  // namespace engine
