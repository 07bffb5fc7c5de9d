#pragma once
// A carousel whose item at the clip position is drawn largest and in front;
// the others shrink with their distance from it.
#include "engine/ui/UIScrollView.h"

class UIScrollViewScale : public engine::UIScrollView {
public:
    float itemWidth = 100.0f;
    float maxScale = 1.0f, minScale = 0.5f, scaleStep = 0.2f;
    int32_t currentItemIndex = 1;
    float curIdxFloat = 1.0f;
    int32_t maxDepth = 10;
    int32_t totalItems = 0;

    int32_t CurrentIndex() const { return currentItemIndex; }
    void RefreshCurrentItemIndex();
    void MoveRelative(const engine::Vector3& relative) override;

    void Start() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
