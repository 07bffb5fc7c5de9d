/*
 * Holds in one component the widget handles, employee records and recruitment state that the staff
 * screen's methods work on. Showing, refreshing and switching parts of the screen are public
 * calls, while paging, grid handling, sorting and filling the result card are private steps behind
 * them. The recruitment flag, duration and time are members, so their values last from one call to
 * the next.
 */
#pragma once
// The view of the staff list: the tabs (crew and bonds), the sorted crew list
// with its filters and sort settings, the training panel and the recruitment
// options with the search and its result card.
#include "gui/ViewNames.h"
#include "screens/operations/PageTabs.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
// Declarations are enough here because the members only hold handles or shared pointers to these
// types. A source file that calls into one of them has to include its header.
class GameObject;
class TweenColor;
class TweenPosition;
class TweenScale;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;
}  // namespace engine
struct PBViewEmployee;
class StaffItem;
class recruitOptions;
class recruitResult;

class StaffWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    StaffWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void InitAllStaff();
    void RefreshFliterColor();
    void RefreshStaffStars();
    void RefreshStaffMood();
    void ShowStaffSort();
    void RefreshSortType();
    void SwitchSortOrder();
    void ShowNotGot();
    void ShowJob();
    void ResetPage();
    void ChangePage(int32_t idx);
    // Training panel.
    void RefreshTrain();
    void RefreshTrainGame1CoolDwon();
    void RefreshTrainGame2CoolDwon();
    // Recruitment.
    void RefreshRecruitOptions();
    void ShowRecruitOptions();
    void RefreshRecruitPrice();
    void ShowRecruitProgress();
    void CloseRecruit();
    void ClickBg();

    std::vector<engine::Handle<engine::GameObject>> tagPages;
    // Held by value, so PageTabs.h must be included above; a forward declaration would not
    // compile.
    PageTabs tabs;
    int32_t openType = 0;
    engine::Handle<engine::UISprite> sp_bg;
    // The strip behind the two tabs.
    engine::Handle<engine::UISprite> sp_tagBg;
    engine::Handle<engine::GameObject> additionalPartGroup, filterBtn, sortSettingGroup;
    std::vector<engine::Handle<engine::UILabel>> lb_filters, lb_localizations;
    engine::Handle<engine::UILabel> lb_maxEmployee;
    engine::Handle<engine::UIGrid> staffGrid, bondGrid;
    std::vector<engine::Handle<StaffItem>> staffItemList;
    // Ownership is shared: a record stays alive for as long as this list holds it, even if every
    // other owner lets go.
    std::vector<std::shared_ptr<PBViewEmployee>> staffList;
    std::vector<engine::Handle<engine::UISprite>> sp_sortTypeMarks;
    engine::Handle<engine::UISprite> sp_sortOrder;
    engine::Handle<engine::TweenPosition> tp_ShowNotGot, tp_ShowJob;
    engine::Handle<engine::TweenColor> tc_ShowNotGot, tc_ShowJob;
    // Training panel.
    engine::Handle<engine::GameObject> trainGroup;
    engine::Handle<engine::UILabel> lb_trainBook1Count, lb_trainBook2Count, lb_trainBook1GameTimes,
        lb_trainBook2GameTimes;
    engine::Handle<engine::UISprite> sp_trainBook1Ad, sp_trainBook2Ad;
    // Recruitment.
    engine::Handle<engine::GameObject> recruitOptionGroup, recruitInProgressGroup, recruitResultGroupGo;
    // The leading :: names the class. Inside StaffWrapper the plain name means this member, so the
    // type must stay qualified; recruitResult below follows the same pattern.
    std::vector<engine::Handle<::recruitOptions>> recruitOptions;
    engine::Handle<engine::UILabel> recruitPrice, lb_currentRecruitType, lb_cancelRecruiting;
    engine::Handle<engine::UIProgressBar> pb_recruiting;
    bool bRecruiting = false;
    float recruitDuration = 3.0f;
    float recruitTime = 0.0f;
    std::vector<engine::Handle<engine::TweenScale>> ts_recruitInProgress;
    engine::Handle<::recruitResult> recruitResult;

private:
    void ShowPage(int32_t idx);
    void ClearGrid(engine::UIGrid* grid);
    void PlaceGrid(engine::UIGrid* grid);
    void FillCells();
    void SortList();
    void FillBonds();
    void ShowResult();
};
