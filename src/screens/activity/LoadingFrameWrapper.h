#pragma once
// The view of the loading screen: its background colour, tip and music follow the
// loading state's parameter at the moment it is created.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Color.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class LoadingFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void ShowTip();

    engine::Handle<engine::UISprite> bgSprite;
    engine::Handle<engine::UILabel> tipLabel;
    engine::Handle<engine::GameObject> dayPassGroup;
    engine::Color normalBgColor = engine::Color(1.0f, 0.9490196f, 0.8980392f, 1.0f);
};
