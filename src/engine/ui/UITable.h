#pragma once
// Lays its children out by their own sizes (the widgets below each): left to
// right in `columns` columns (0: one row), rows going down (or up), each
// column as wide and each row as tall as its largest child, plus padding.
#include "engine/ui/UIGrid.h"

namespace engine {

class UITable : public Component {
public:
    enum class Direction { Down, Up };

    int32_t columns = 0;
    Direction direction = Direction::Down;
    UIGrid::Sorting sorting = UIGrid::Sorting::None;
    Vector2 padding{0.0f};
    bool hideInactive = true;
    bool repositionNow = false;
    std::function<void()> onReposition;

    std::vector<GameObject*> GetChildList() const;
    // The rectangle of the widgets below `child`, in its local units (x, y bottom-left).
    static Rect ChildBounds(GameObject* child);
    void Reposition();

    void ReadProps(const PropertyBag& p) override;
    void Start() override { Reposition(); }
    void Update() override {
        if (repositionNow) Reposition();
    }
};

}  // namespace engine
