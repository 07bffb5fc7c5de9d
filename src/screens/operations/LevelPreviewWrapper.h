/*
 * Gathers the widgets and state of a paged view, with PageTabs driving the toggles and the pages
 * vector holding the objects they switch between. Widgets are held as engine::Handle, so code must
 * resolve each one with Get() and test the result before use.
 */
#pragma once
// The view of the level preview: the level page (standards of the previewed
// level, its unlocks, the level-up animation) and the statistics page.
#include "gui/ViewNames.h"
#include "screens/operations/PageTabs.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class GameObject;
class TweenAlpha;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace engine

class LevelPreviewWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    LevelPreviewWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;

    void RefreshLevelStandards();
    void ResetPage();
    void NextCompanyLevel();
    void PrevCompanyLevel();
    void ChangePage(int32_t page);

    // The index is the page number: this is the type that PageTabs::FindPages returns and
    // PageTabs::ShowOnly takes.
    std::vector<engine::Handle<engine::GameObject>> pages;
    // PageTabs::Bind gives the toggles callbacks that capture the address of this object, so it
    // must not be moved or copied elsewhere once bound.
    PageTabs tabs;
    int32_t openType = 0;
    engine::Handle<engine::GameObject> levelPreviewGroup, maxLevelMark, unlockGroup;
    engine::Handle<engine::UILabel> lb_currentLevel, lb_requiredLevel, lb_unlock;
    engine::Handle<engine::TweenScale> ts_currentLevel;
    engine::Handle<engine::TweenAlpha> ta_currentLevel;
    engine::Handle<engine::UIGrid> standardsGrid, unlockGrid, airplaneGrid;
    int32_t previewLevel = 1;
    engine::Handle<engine::UILabel> lb_highestDayIncome, lb_highestDayPassenger, lb_routes, lb_foods, lb_pilots,
        lb_hostresses, lb_citySpots;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;

private:
    void ShowPage(int32_t idx);
    void ShowLevelPage();
    void ShowStatistics();
    void OnLevelTweenFinished();
    bool animSecondHalf = false;
};
