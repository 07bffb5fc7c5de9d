#pragma once
// The help button of a screen: toggles a list popup of the screen's help
// entries for its tab. Children of the button's template: "helpGroup" (the
// popup, with a scale tween), "helpGroup/bg" (its background sprite),
// "helpGroup/scroll" (the clipping panel), "helpGroup/scroll/content" (the
// content panel) and "helpGroup/scroll/content/grid" (the grid); the entry
// template is the property "helpItemPrefab".
#include "engine/core/Component.h"

#include <string>

namespace engine {
class GameObject;
class UIPanel;
class UIGrid;
class TweenScale;
class UISprite;
}  // namespace engine

class FrameHelpGroup : public engine::Component {
public:
    FrameHelpGroup();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void ShowHelp(int tabIdx);
    void HideHelp();
    void MakeHelpContentVisible();
    void AdjustHeight(int itemCount);

    engine::GameObject* helpBtnGO = nullptr;
    engine::GameObject* helpGroupGo = nullptr;
    engine::UIPanel* helpContentPanel = nullptr;
    engine::UIGrid* helpItemsGrid = nullptr;
    std::string helpItemPrefab = "UI/helpItem";
    engine::TweenScale* helpGroupTs = nullptr;
    engine::UISprite* helpContentBg = nullptr;
    engine::UIPanel* helpCotentScrollViewPanel = nullptr;
    int frameId = 0;
};
