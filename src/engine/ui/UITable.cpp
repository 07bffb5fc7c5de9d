/*
 * Lays out child objects in rows and columns whose sizes follow their largest members. Reposition
 * gets the ordered children from GetChildList, measures them with ChildBounds, sizes the columns
 * and rows, and only then moves anything. Cells are filled row by row, and the callback runs last,
 * when every listed child is in place.
 */
#include "engine/ui/UITable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

namespace engine {

std::vector<GameObject*> UITable::GetChildList() const {
    std::vector<GameObject*> list;
    for (int32_t i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* c = gameObject()->GetChild(i);
        // Children being destroyed take no cell, and inactive ones keep theirs only when
        // hideInactive is off.
        if (c->IsDestroying() || (hideInactive && !c->activeSelf())) continue;
        list.push_back(c);
    }
    // Other sorting modes keep the child order. The sort is stable, so children with equal names
    // do not swap places between layouts.
    if (sorting == UIGrid::Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
    return list;
}

Rect UITable::ChildBounds(GameObject* child) {
    std::vector<UIWidget*> ws;
    child->GetComponentsInChildren<UIWidget>(ws, false);
    if (ws.empty()) return Rect{};
    // Starts inside out, so the first corner sets all four limits.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    Transform* ct = child->transform();
    for (auto* w : ws)
        for (const Vector3& corner : w->worldCorners()) {
            // Measured in the child's own units, so its current position in the table does not
            // affect the result.
            const Vector3 l = ct->InverseTransformPoint(corner);
            x0 = std::min(x0, l.x);
            y0 = std::min(y0, l.y);
            x1 = std::max(x1, l.x);
            y1 = std::max(y1, l.y);
        }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void UITable::Reposition() {
    repositionNow = false;
    const std::vector<GameObject*> list = GetChildList();
    // Without a column count everything goes in one row; the minimum of 1 keeps the divisions
    // below valid for an empty list.
    const std::size_t cols = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(list.size(), 1);
    // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
    const std::size_t rows = list.empty() ? 0 : (list.size() + cols - 1) / cols;
    std::vector<Rect> bounds;
    for (GameObject* c : list) bounds.push_back(ChildBounds(c));
    std::vector<float> colWidth(cols, 0.0f), rowHeight(rows, 0.0f);
    for (std::size_t i = 0; i < list.size(); ++i) {
        colWidth[i % cols] = std::max(colWidth[i % cols], bounds[i].width);
        rowHeight[i / cols] = std::max(rowHeight[i / cols], bounds[i].height);
    }
    float y = 0.0f;
    for (std::size_t r = 0; r < rows; ++r) {
        float x = 0.0f;
        for (std::size_t c = 0; c < cols; ++c) {
            const std::size_t i = r * cols + c;
            // The last row may be partly filled.
            if (i >= list.size()) break;
            const Rect& b = bounds[i];
            Transform* t = list[i]->transform();
            Vector3 p = t->localPosition();
            // The child's top-left corner goes to the cell's, inside the padding.
            p.x = x + padding.x - b.x;
            // Going down, the child's top edge meets the cell's top; going up, its bottom edge
            // meets the cell's bottom.
            if (direction == Direction::Down) p.y = -(y + padding.y) - (b.y + b.height);
            else p.y = y + padding.y - b.y;
            t->SetLocalPosition(p);
            // Padding counts on both sides of a cell, so neighbouring cells are two paddings
            // apart.
            x += colWidth[c] + padding.x * 2.0f;
        }
        y += rowHeight[r] + padding.y * 2.0f;
    }
    if (onReposition) onReposition();
}

void UITable::ReadProps(const PropertyBag& p) {
    columns = p.GetInt("columns", columns);
    direction = static_cast<Direction>(p.GetEnum("direction", {"Down", "Up"}, static_cast<int32_t>(direction)));
    sorting = static_cast<UIGrid::Sorting>(p.GetEnum(
        "sorting", {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"}, static_cast<int32_t>(sorting)));
    padding = p.GetVector2("padding", padding);
    hideInactive = p.GetBool("hideInactive", hideInactive);
}

}  // namespace engine
