#pragma once
// A header of a pooled list: a label; it takes touches only while visible.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class BoxCollider;
class UILabel;
class UIPanel;
}  // namespace engine
class InfiniteListPopulator;

class InfiniteSectionBehavior : public engine::Component {
public:
    engine::Handle<engine::UILabel> label;
    engine::Handle<engine::UIPanel> panel;
    engine::Handle<InfiniteListPopulator> listPopulator;
    int32_t itemNumber = 0;
    int32_t itemDataIndex = 0;
    bool isVisible = true;
    engine::Handle<engine::BoxCollider> thisCollider;

    // Tests the label against the panel; true when it has just become hidden.
    bool SeeVisibility();
    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
