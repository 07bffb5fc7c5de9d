#pragma once
// A row of a pooled list: receives its position's data, reports presses and
// clicks by data index, and tells the list when it has scrolled out of sight.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Variant.h"

#include <string>

namespace engine {
class BoxCollider;
class TweenScale;
class UIPanel;
class UIWidget;
}  // namespace engine
class InfiniteListPopulator;

class InfiniteItemBehavior : public engine::Component {
public:
    engine::Handle<engine::UIWidget> backgroundSprite;
    std::string initiateCallback = "InitiateByData";
    engine::Variant data;
    engine::Handle<engine::UIPanel> panel;
    engine::Handle<InfiniteListPopulator> listPopulator;
    int32_t itemNumber = 0;
    int32_t itemDataIndex = 0;
    bool isVisible = true;
    engine::Handle<engine::BoxCollider> thisCollider;
    engine::Handle<engine::TweenScale> tweenScale, tweenScaleOther;

    InfiniteItemBehavior();
    virtual void OnShow() {}
    virtual void OnHide() {}
    void SetData(const engine::Variant& d) {
        data = d;
        SetData();
    }
    // Hands the stored data to the row's receiver, once.
    void SetData();
    bool IsVisible() const { return isVisible; }
    // Tests the row against the panel and reports a change (show, hide, the
    // collider); true when it has just become hidden.
    bool SeeVisibility();

    void Start() override;
    void Update() override;
    void ReadProps(const engine::PropertyBag& p) override;
};
