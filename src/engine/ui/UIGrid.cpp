/*
 * Places the children of an object in cells by writing their local positions. A layout collects
 * and sorts the children, gives each a cell counted from the top-left, shifts the block for the
 * pivot, then calls onReposition and starts the appearance tween. It runs at Start, on a direct
 * call, or at the next Update after repositionNow is set.
 */
#include "engine/ui/UIGrid.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

namespace engine {

// The sorts are stable, so children with equal keys keep their order in the tree. Children being
// destroyed are left out, so they take up no cell.
std::vector<GameObject*> UIGrid::GetChildList() const {
    std::vector<GameObject*> list;
    for (int32_t i = 0; i < gameObject()->childCount(); ++i) {
        GameObject* c = gameObject()->GetChild(i);
        if (c->IsDestroying() || (hideInactive && !c->activeSelf())) continue;
        list.push_back(c);
    }
    auto pos = [](GameObject* g) { return g->transform()->localPosition(); };
    switch (sorting) {
        case Sorting::None: break;
        case Sorting::Alphabetic:
            std::stable_sort(list.begin(), list.end(),
                             [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(),
                             [&](GameObject* a, GameObject* b) { return pos(a).x < pos(b).x; });
            break;
        case Sorting::Vertical:
            // Greater y comes first, since y points up and the list runs from top to bottom.
            std::stable_sort(list.begin(), list.end(),
                             [&](GameObject* a, GameObject* b) { return pos(a).y > pos(b).y; });
            break;
        case Sorting::Custom:
            // Without a comparison function the tree order stays. The function must be a strict
            // ordering (false for equal items), as std::stable_sort requires.
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
    }
    return list;
}

void UIGrid::Reposition() {
    // Cleared before the work, so a handler of onReposition can set it again to ask for another
    // layout.
    repositionNow = false;
    const std::vector<GameObject*> list = GetChildList();
    int32_t x = 0, y = 0, maxX = 0, maxY = 0;
    for (GameObject* c : list) {
        Transform* t = c->transform();
        const float z = t->localPosition().z;
        // x counts cells along a line and y counts lines; a vertical grid swaps their roles. With
        // maxPerLine 3 and cells of 200, the sixth child has x = 2, y = 1: (400, -200) when
        // horizontal, (200, -400) when vertical.
        const Vector3 p = arrangement == Arrangement::Horizontal
            ? Vector3(cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z)
            : Vector3(cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z);
        t->SetLocalPosition(p);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    // maxX and maxY are the highest indices used, so the block is measured from first cell to
    // last. For 3 columns and 2 rows of 200 and a pivot offset of (0.5, 0.5), fx is 200 and fy is
    // -100, which moves the first cell to (-200, 100).
    if (pivot != UIPivot::TopLeft && !list.empty()) {
        const Vector2 po = UIWidget::PivotOffset(pivot);
        const float cols = static_cast<float>(arrangement == Arrangement::Horizontal ? maxX : maxY);
        const float rows = static_cast<float>(arrangement == Arrangement::Horizontal ? maxY : maxX);
        const float fx = cols * cellWidth * po.x;
        const float fy = -rows * cellHeight * (1.0f - po.y);
        for (GameObject* c : list) {
            Vector3 p = c->transform()->localPosition();
            p.x -= fx;
            p.y -= fy;
            c->transform()->SetLocalPosition(p);
        }
    }
    if (onReposition) onReposition();
    CeilsAppear();
}

void UIGrid::CeilsAppear() {
    if (ceilTweenType == ECeilTweenType::None) return;
    if (cellTweenStarter) cellTweenStarter(*this, ceilTweenType);
    // The kind is reset after the starter has received it, so later layouts return at the top.
    if (bDoTweenOnce) ceilTweenType = ECeilTweenType::None;
}

void UIGrid::ReadProps(const PropertyBag& p) {
    // The names are listed in the order of the enumerators, because the result is cast straight to
    // the enum; a change to one needs the same change in the other.
    arrangement = static_cast<Arrangement>(
        p.GetEnum("arrangement", {"Horizontal", "Vertical"}, static_cast<int32_t>(arrangement)));
    sorting = static_cast<Sorting>(p.GetEnum("sorting", {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"},
                                             static_cast<int32_t>(sorting)));
    pivot = static_cast<UIPivot>(p.GetEnum(
        "pivot", {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"},
        static_cast<int32_t>(pivot)));
    maxPerLine = p.GetInt("maxPerLine", maxPerLine);
    cellWidth = p.GetFloat("cellWidth", cellWidth);
    cellHeight = p.GetFloat("cellHeight", cellHeight);
    hideInactive = p.GetBool("hideInactive", hideInactive);
    ceilTweenType = static_cast<ECeilTweenType>(p.GetEnum(
        "ceilTweenType",
        {"None", "FadeIn", "ScaleFadeIn", "ScaleIn", "MoveTwoStepIn", "MoveInHorizentally", "MoveInVertically"},
        static_cast<int32_t>(ceilTweenType)));
    bDoTweenOnce = p.GetBool("bDoTweenOnce", bDoTweenOnce);
    const PropertyBag info = p.Sub("ceilTweenInfo");
    ceilTweenInfo.ceilTweenDuration = info.GetFloat("ceilTweenDuration", ceilTweenInfo.ceilTweenDuration);
    ceilTweenInfo.ceilTweenInterval = info.GetFloat("ceilTweenInterval", ceilTweenInfo.ceilTweenInterval);
    ceilTweenInfo.ceilMoveInStep = info.GetInt("ceilMoveInStep", ceilTweenInfo.ceilMoveInStep);
}

}  // namespace engine
