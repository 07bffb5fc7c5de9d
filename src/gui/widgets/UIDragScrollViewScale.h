#pragma once
// On each item of a scaling carousel: scales itself by its distance from the
// current item and passes presses, drags and scrolls to the carousel.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class UIPanel;
}
class UIScrollViewScale;

class UIDragScrollViewScale : public engine::Component {
public:
    engine::Handle<UIScrollViewScale> scrollView;
    int32_t index = 1;
    int32_t totalItems = 0;
    engine::Handle<engine::UIPanel> panel;
    engine::Handle<engine::Transform> mTrans;
    engine::Handle<UIScrollViewScale> mScroll;
    bool mAutoFind = false;
    bool mStarted = false;

    UIDragScrollViewScale();
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;

private:
    void FindScrollView();
};
