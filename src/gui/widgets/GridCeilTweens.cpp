/*
 * Picks the appearance tween component for a grid by kind, finds or adds it on the grid's object,
 * and connects this to the engine through the static hook that grids share,
 * UIGrid::cellTweenStarter.
 */
#include "gui/widgets/GridCeilTweens.h"

#include "gui/widgets/GridCeilFadeIn.h"
#include "gui/widgets/GridCeilMoveInHorizentally.h"
#include "gui/widgets/GridCeilMoveInVertically.h"
#include "gui/widgets/GridCeilMoveTwoStepIn.h"
#include "gui/widgets/GridCeilScaleFadeIn.h"
#include "gui/widgets/GridCeilScaleIn.h"

#include "engine/core/GameObject.h"

namespace {
template <class T>
GridCeilTweenBase* Single(engine::GameObject* go) {
    // A component already there is reused, so layout after layout does not stack copies of one
    // kind.
    T* t = go->GetComponent<T>();
    return t ? t : go->AddComponent<T>();
}
}  // namespace

GridCeilTweenBase* AddCeilTween(engine::GameObject* go, engine::UIGrid::ECeilTweenType kind) {
    using K = engine::UIGrid::ECeilTweenType;
    if (!go) return nullptr;
    switch (kind) {
        case K::FadeIn: return Single<GridCeilFadeIn>(go);
        case K::ScaleFadeIn: return Single<GridCeilScaleFadeIn>(go);
        case K::ScaleIn: return Single<GridCeilScaleIn>(go);
        case K::MoveTwoStepIn: return Single<GridCeilMoveTwoStepIn>(go);
        case K::MoveInHorizentally: return Single<GridCeilMoveInHorizentally>(go);
        case K::MoveInVertically: return Single<GridCeilMoveInVertically>(go);
        case K::None: break;
    }
    return nullptr;
}

void InstallCeilTweens() {
    // Duration and interval are read when the hook runs, so later changes to ceilTweenInfo count;
    // None gives null and plays nothing.
    engine::UIGrid::cellTweenStarter = [](engine::UIGrid& grid, engine::UIGrid::ECeilTweenType kind) {
        if (GridCeilTweenBase* t = AddCeilTween(grid.gameObject(), kind))
            t->StartTween(grid.ceilTweenInfo.ceilTweenDuration, grid.ceilTweenInfo.ceilTweenInterval, true);
    };
}
