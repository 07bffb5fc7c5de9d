#pragma once
// On each page of a paged scroll view: a drag flips exactly one page its way at `moveSpeed`.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class UIScrollViewDiscrete;

class UIDragScrollViewDiscrete : public engine::Component {
public:
    engine::Handle<UIScrollViewDiscrete> scrollView;
    float moveSpeed = 2.0f;
    float distanceMoved = 0.0f;
    bool bMoving = false;
    float totalDistance = 0.0f;
    float moveDir = 1.0f;
    int32_t totalItems = 0;
    engine::Handle<engine::Transform> mTrans;
    engine::Handle<UIScrollViewDiscrete> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;

    UIDragScrollViewDiscrete();
    void StartMove(const engine::Vector2& delta);
    void OnMoveCompleted();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void FindScrollView();
};
