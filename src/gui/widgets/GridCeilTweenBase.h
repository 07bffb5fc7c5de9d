#pragma once
// Lets the cells of a grid (or the parts of a list host) appear one after
// another: all are hidden, then each is shown with its kind's entry tween,
// `ceilTweenInterval` after the previous one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class UIWidget;
}  // namespace engine
class EffectForPartShownByOrder;

class GridCeilTweenBase : public engine::Component {
public:
    int32_t ceilIndex = -1;
    engine::Handle<engine::Transform> gridTran;
    float tweenDuration = 0.2f;
    float ceilTweenInterval = 0.2f;
    engine::Handle<engine::Transform> controllerTran;
    engine::Handle<EffectForPartShownByOrder> effectController;
    bool bGrid = false;

    GridCeilTweenBase();
    virtual void StartTween(float duration, float interval, bool grid);
    // One cell enters; the next follows after the interval.
    virtual void ItemsTweenStep1();
    void StartEffect() { ItemsTweenStep1(); }

protected:
    // The kind's entry of one cell's widget.
    virtual void Enter(engine::GameObject* cell, engine::UIWidget* widget) {}
    // Hides every cell and starts the first step: at once in a grid, after the host's delay for parts.
    void BeginSequence();
    int32_t CellCount() const;
    engine::GameObject* CellAt(int32_t i) const;
    engine::UIWidget* WidgetOf(engine::GameObject* cell) const;
    // Calls `f` after `seconds` of game time, on this component's routines.
    void After(float seconds, std::function<void()> f);
    // The slide distance: -200 in a grid, +200 for an inverse part list.
    float SlideDistance() const;
    // A position tween to `to` that passes its place by a tenth and settles back.
    void SlideTo(engine::GameObject* cell, const engine::Vector3& to);
};
