#pragma once
// On each poster of a carousel: after a display time every poster slides one
// page to the left; one that leaves at the left end wraps to the right end.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class UIScrollView;
}
class UIDynamicPoster;
class UIPosterMgr;

class UIScrollViewAutoMove : public engine::Component {
public:
    float showDuration = 1.0f;
    float moveSpeed = -2.0f;
    float timeShown = 0.0f;
    float distanceMoved = 0.0f;
    bool bMoving = false;
    bool bBackwardMove = false;
    float totalDistance = 0.0f;
    int32_t idx = 0;
    engine::Handle<UIDynamicPoster> poster;
    engine::Handle<UIPosterMgr> posterMgr;
    engine::Handle<engine::UIScrollView> scrollView;
    engine::Handle<engine::UIScrollView> draggablePanel;
    engine::Handle<engine::Transform> mTrans;
    engine::Handle<engine::UIScrollView> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;

    UIScrollViewAutoMove();
    UIDynamicPoster* Poster() const { return poster.Get(); }
    void MoveForward();
    void MoveBackward();
    void MoveAtOnce(bool bBackward);
    void CheckIfTimeToPlay();
    void StartMove();

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void FindScrollView();
    float PageWidth() const;
    int32_t PosterCount() const;
    void ResetContent();
    void Complete();
};
