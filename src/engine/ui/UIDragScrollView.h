#pragma once
// On an item of a scroll view: its presses, drags and scrolls move the scroll view.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class UIScrollView;

class UIDragScrollView : public Component {
public:
    Handle<UIScrollView> scrollView;  // empty: the nearest one above

    UIDragScrollView();
    UIScrollView* target() const;
    void ReadProps(const PropertyBag& p) override;
};

}  // namespace engine
