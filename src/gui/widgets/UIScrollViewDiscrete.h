#pragma once
// A horizontal scroll view shown one page at a time, with a row of page
// indicators; its pages ("Grid" children) flip one page per drag.
#include "engine/ui/UIScrollView.h"

#include <string>
#include <vector>

namespace engine {
class UISprite;
}

class UIScrollViewDiscrete : public engine::UIScrollView {
public:
    std::string indicatorPrefab;  // template of one indicator (a sprite at its root)
    engine::Handle<engine::Transform> indicatorGroup;
    std::vector<engine::Handle<engine::UISprite>> indicators;
    int32_t totalItems = 0;
    int32_t currentItemIndex = 1;

    void RefreshCurrentItemIndex();
    // Pulls the content back inside the panel at once; true when it moved.
    bool ApplyRestrictWithinPanel();

    void Start() override;
    void OnDestroy() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
