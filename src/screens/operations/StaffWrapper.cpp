/*
 * Draws the staff window and answers named operations, while StaffFrame keeps the user's choices.
 * Awake finds the widgets and binds the tabs, Start applies the stored page, and ShowPage fills
 * either the crew list or the bonds. Crew pass from the company through the filter in InitAllStaff
 * into staffList, which FillCells sorts and turns into cells. The sort and switch operations read
 * the frame's flags and never set them, so a flag must change before its operation runs.
 * Recruitment is timed: ShowRecruitProgress starts it, Update advances it and ShowResult picks the
 * person.
 */
#include "screens/operations/StaffWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/ViewRefs.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "screens/operations/PeopleBondItem.h"
#include "screens/operations/StaffFrame.h"
#include "screens/operations/StaffItem.h"
#include "screens/operations/ViewFind.h"
#include "screens/operations/recruitOptions.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/Time.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "engine/core/TimeSpan.h"

#include <algorithm>
#include <cstdio>

namespace {
const char* const kCellTemplate = "UI/staffItem";
const char* const kBondTemplate = "UI/peopleBondItem";
const engine::Color kTabOn{0.2941f, 0.4078f, 0.8823f, 1.0f};
const engine::Color kTabOff{0.2186f, 0.3186f, 0.7358f, 1.0f};

// May be null, so each use in this view tests it and falls back to a default, such as filter 2,
// page 0 or sort type 0.
StaffFrame* Frame() { return StaffFrame::Instance; }
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
engine::Color Selected() {
    const auto& c = GameConfig::selectedFilterColorCode;
    return {c.r, c.g, c.b, c.a};
}
using Compare = int (*)(const PBViewEmployee&, const PBViewEmployee&);
// The pair of each sort type: the order flag's true and false comparisons.
const Compare kSorts[4][2] = {{PBViewEmployee::CompareMoodLevel, PBViewEmployee::CompareMoodLevelReverse},
                              {PBViewEmployee::CompareQuality, PBViewEmployee::CompareQualityReverse},
                              {PBViewEmployee::CompareLevel, PBViewEmployee::CompareLevelReverse},
                              {PBViewEmployee::CompareStatus, PBViewEmployee::CompareStatusReverse}};
// A switch's tweens: backwards when its flag is set, forwards when clear.
void PlaySwitch(engine::UITweener* a, engine::UITweener* b, bool on) {
    for (auto* t : {a, b})
        if (t) t->Play(!on);
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These names must match, letter for letter, the operations exposed in the constructor. Adding or
// renaming one means changing both places.
constexpr std::string_view kStaffWrapperOperations[] = {
    "InitAllStaff",
    "RefreshFliterColor",
    "RefreshStaffStars",
    "RefreshStaffMood",
    "ShowStaffSort",
    "RefreshSortType",
    "SwitchSortOrder",
    "ShowNotGot",
    "ShowJob",
    "ResetPage",
    "RefreshTrain",
    "RefreshTrainGame1CoolDwon",
    "RefreshTrainGame2CoolDwon",
    "RefreshRecruitOptions",
    "ShowRecruitOptions",
    "RefreshRecruitPrice",
    "ShowRecruitProgress",
    "CloseRecruit",
    "ClickBg",
    "OnClickRecruitBg",
    "ChangePage",
};
// Paths from the window's root, as Awake looks them up. The numbered widgets (filters, sort marks,
// recruit options) are absent because Awake builds their paths in loops. A renamed widget has to
// be changed here and in Awake.
constexpr std::string_view kStaffWrapperWidgets[] = {
    "listPage",
    "bondPage",
    "content/bg",
    "tabs/sp_tagBg",
    "additionalPartGroup",
    "listPage/btn_sort",
    "listPage/sortSettingGroup",
    "listPage/lb_maxEmployee",
    "listPage/scroll/grid",
    "bondPage/scroll/grid",
    "listPage/sortSettingGroup/btn_order/arrow",
    "listPage/sortSettingGroup/btn_notGot/knob",
    "listPage/sortSettingGroup/btn_job/knob",
    "additionalPartGroup/trainGroup",
    "additionalPartGroup/trainGroup/lb_book1",
    "additionalPartGroup/trainGroup/lb_book2",
    "additionalPartGroup/trainGroup/btn_train1/lb_times",
    "additionalPartGroup/trainGroup/btn_train2/lb_times",
    "additionalPartGroup/trainGroup/btn_train1/sp_ad",
    "additionalPartGroup/trainGroup/btn_train2/sp_ad",
    "additionalPartGroup/recruitOptionGroup",
    "additionalPartGroup/recruitOptionGroup/lb_price",
    "additionalPartGroup/recruitOptionGroup/lb_currentRecruitType",
    "recruitResultGroup",
    "recruitResultGroup/inProgress",
    "recruitResultGroup/inProgress/pb_recruiting",
    "recruitResultGroup/inProgress/lb_cancel",
    "recruitResultGroup/inProgress/searching",
    "recruitResultGroup/card",
};
}  // namespace
const ViewNames StaffWrapper::kNames{kStaffWrapperOperations, kStaffWrapperWidgets};

StaffWrapper::StaffWrapper() {
    // Wraps a method without parameters as an operation and drops the argument sent with it.
    // ChangePage needs that argument and OnClickRecruitBg forwards to the card, so those two are
    // exposed by hand below.
    auto op = [this](const char* name, void (StaffWrapper::*fn)()) {
        ExposeOperation(name, [this, fn](const engine::Variant&) { (this->*fn)(); });
    };
    op("InitAllStaff", &StaffWrapper::InitAllStaff);
    op("RefreshFliterColor", &StaffWrapper::RefreshFliterColor);
    op("RefreshStaffStars", &StaffWrapper::RefreshStaffStars);
    op("RefreshStaffMood", &StaffWrapper::RefreshStaffMood);
    op("ShowStaffSort", &StaffWrapper::ShowStaffSort);
    op("RefreshSortType", &StaffWrapper::RefreshSortType);
    op("SwitchSortOrder", &StaffWrapper::SwitchSortOrder);
    op("ShowNotGot", &StaffWrapper::ShowNotGot);
    op("ShowJob", &StaffWrapper::ShowJob);
    op("ResetPage", &StaffWrapper::ResetPage);
    op("RefreshTrain", &StaffWrapper::RefreshTrain);
    op("RefreshTrainGame1CoolDwon", &StaffWrapper::RefreshTrainGame1CoolDwon);
    op("RefreshTrainGame2CoolDwon", &StaffWrapper::RefreshTrainGame2CoolDwon);
    op("RefreshRecruitOptions", &StaffWrapper::RefreshRecruitOptions);
    op("ShowRecruitOptions", &StaffWrapper::ShowRecruitOptions);
    op("RefreshRecruitPrice", &StaffWrapper::RefreshRecruitPrice);
    op("ShowRecruitProgress", &StaffWrapper::ShowRecruitProgress);
    op("CloseRecruit", &StaffWrapper::CloseRecruit);
    op("ClickBg", &StaffWrapper::ClickBg);
    ExposeOperation("OnClickRecruitBg", [this](const engine::Variant&) {
        if (auto* card = recruitResult.Get()) card->OnClickBg();
    });
    ExposeOperation("ChangePage", [this](const engine::Variant& v) { ChangePage(v.AsInt()); });
}

void StaffWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

void StaffWrapper::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    using ViewFind::Obj;
    // The chosen tab is written back to the frame, whose fields outlive this view, so the window
    // can open on the same page next time. The binding has to be in place before Start calls
    // tabs.Init.
    tabs.Bind(go, 2, kTabOn, kTabOff, [this](int32_t idx) {
        openType = idx;
        if (Frame()) Frame()->startPageIndex = idx;
        ShowPage(idx);
    });
    tagPages = {Obj(go, "listPage"), Obj(go, "bondPage")};
    sp_bg = Get<engine::UISprite>(go, "content/bg");
    sp_tagBg = Get<engine::UISprite>(go, "tabs/sp_tagBg");
    additionalPartGroup = Obj(go, "additionalPartGroup");
    filterBtn = Obj(go, "listPage/btn_sort");
    sortSettingGroup = Obj(go, "listPage/sortSettingGroup");
    for (int i = 0; i < 3; ++i)
        lb_filters.emplace_back(Get<engine::UILabel>(go, "listPage/filters/filter" + std::to_string(i) + "/lb_text"));
    lb_maxEmployee = Get<engine::UILabel>(go, "listPage/lb_maxEmployee");
    staffGrid = Get<engine::UIGrid>(go, "listPage/scroll/grid");
    bondGrid = Get<engine::UIGrid>(go, "bondPage/scroll/grid");
    for (int i = 0; i < 4; ++i)
        sp_sortTypeMarks.emplace_back(
            Get<engine::UISprite>(go, "listPage/sortSettingGroup/sortType" + std::to_string(i) + "/mark"));
    sp_sortOrder = Get<engine::UISprite>(go, "listPage/sortSettingGroup/btn_order/arrow");
    tp_ShowNotGot = Get<engine::TweenPosition>(go, "listPage/sortSettingGroup/btn_notGot/knob");
    tc_ShowNotGot = Get<engine::TweenColor>(go, "listPage/sortSettingGroup/btn_notGot/knob");
    tp_ShowJob = Get<engine::TweenPosition>(go, "listPage/sortSettingGroup/btn_job/knob");
    tc_ShowJob = Get<engine::TweenColor>(go, "listPage/sortSettingGroup/btn_job/knob");
    trainGroup = Obj(go, "additionalPartGroup/trainGroup");
    lb_trainBook1Count = Get<engine::UILabel>(go, "additionalPartGroup/trainGroup/lb_book1");
    lb_trainBook2Count = Get<engine::UILabel>(go, "additionalPartGroup/trainGroup/lb_book2");
    lb_trainBook1GameTimes = Get<engine::UILabel>(go, "additionalPartGroup/trainGroup/btn_train1/lb_times");
    lb_trainBook2GameTimes = Get<engine::UILabel>(go, "additionalPartGroup/trainGroup/btn_train2/lb_times");
    sp_trainBook1Ad = Get<engine::UISprite>(go, "additionalPartGroup/trainGroup/btn_train1/sp_ad");
    sp_trainBook2Ad = Get<engine::UISprite>(go, "additionalPartGroup/trainGroup/btn_train2/sp_ad");
    recruitOptionGroup = Obj(go, "additionalPartGroup/recruitOptionGroup");
    for (int i = 0; i < 3; ++i)
        recruitOptions.emplace_back(
            Get<::recruitOptions>(go, "additionalPartGroup/recruitOptionGroup/option" + std::to_string(i)));
    recruitPrice = Get<engine::UILabel>(go, "additionalPartGroup/recruitOptionGroup/lb_price");
    lb_currentRecruitType = Get<engine::UILabel>(go, "additionalPartGroup/recruitOptionGroup/lb_currentRecruitType");
    recruitResultGroupGo = Obj(go, "recruitResultGroup");
    recruitInProgressGroup = Obj(go, "recruitResultGroup/inProgress");
    pb_recruiting = Get<engine::UIProgressBar>(go, "recruitResultGroup/inProgress/pb_recruiting");
    lb_cancelRecruiting = Get<engine::UILabel>(go, "recruitResultGroup/inProgress/lb_cancel");
    if (auto* t = Get<engine::TweenScale>(go, "recruitResultGroup/inProgress/searching"))
        ts_recruitInProgress.emplace_back(t);
    recruitResult = Get<::recruitResult>(go, "recruitResultGroup/card");
    // The result panel and the sort panel start hidden; ShowRecruitProgress and ShowStaffSort
    // bring them up.
    ViewFind::Show(recruitResultGroupGo, false);
    ViewFind::Show(sortSettingGroup, false);
    StaffFrame* f = Frame();
    // Read once, here, so the frame must have set bSelectMode before this view wakes. Select mode
    // uses the shorter background and hides the whole training and recruitment area.
    const bool select = f && f->bSelectMode;
    if (auto* bg = sp_bg.Get()) bg->SetHeight(select ? 660 : 880);
    ViewFind::Show(additionalPartGroup, !select);
}

void StaffWrapper::Start() {
    LocalizeLabels(lb_localizations);
    tabs.Init(Frame() ? Frame()->startPageIndex : 0);
}

// Page 1 is the bonds and returns early, so the crew list is not rebuilt for it. Any other index
// takes the crew path, which rebuilds the cells and redraws the training and recruitment panels.
void StaffWrapper::ShowPage(int32_t idx) {
    for (size_t i = 0; i < tagPages.size(); ++i) ViewFind::Show(tagPages[i], static_cast<int32_t>(i) == idx);
    if (idx == 1) {
        ViewFind::Show(filterBtn, false);
        FillBonds();
        return;
    }
    ViewFind::Show(filterBtn, true);
    InitAllStaff();
    RefreshTrain();
    RefreshRecruitOptions();
    // Mode 1 asks for the window with the recruit options open. ShowRecruitOptions is a toggle, so
    // each pass through here flips the panel.
    if (Frame() && Frame()->mode == 1) ShowRecruitOptions();
}

void StaffWrapper::ResetPage() { ChangePage(0); }

// Only sets the toggles, switching on the one whose index matches and the others off. It does not
// call ShowPage itself; filling the page is left to the callback bound in Awake.
void StaffWrapper::ChangePage(int32_t idx) {
    for (size_t i = 0; i < tabs.choosetoggles.size(); ++i)
        if (auto* t = tabs.choosetoggles[i].Get()) t->Set(static_cast<int32_t>(i) == idx, true);
}

// Empties a grid before it is refilled and leaves it disabled. PlaceGrid enables it again, so the
// two calls belong together around the code that adds cells.
void StaffWrapper::ClearGrid(engine::UIGrid* grid) {
    if (!grid) return;
    grid->SetEnabled(false);
    // Children are destroyed at once, from the last one, so childCount falls on each pass. A
    // deferred destroy would leave the count unchanged and the loop would not end.
    auto* g = grid->gameObject();
    while (g->childCount() > 0) engine::Object::DestroyImmediate(g->GetChild(g->childCount() - 1));
    grid->Reposition();
}

// The first row at the top of the scroll area.
void StaffWrapper::PlaceGrid(engine::UIGrid* grid) {
    if (!grid) return;
    auto* parent = grid->gameObject()->parent();
    auto* panel = parent ? parent->GetComponent<engine::UIPanel>() : nullptr;
    // Only a horizontal grid pivoted at its top is moved; other layouts keep their position and
    // are just enabled and repositioned.
    if (panel && grid->arrangement == engine::UIGrid::Arrangement::Horizontal &&
        (grid->pivot == engine::UIPivot::Top || grid->pivot == engine::UIPivot::TopLeft)) {
        const auto clip = panel->baseClipRegion;
        auto pos = grid->transform()->localPosition();
        // Puts the centre of the first row half a cell and a 15 unit margin below the top edge of
        // the clip area. With clip.y 0, height 600 and cellHeight 120, that is 0 + 300 - 60 - 15 =
        // 225.
        pos.y = clip.y + clip.height / 2.0f - grid->cellHeight / 2.0f - 15.0f;
        grid->transform()->SetLocalPosition(pos);
        // Clears any scrolling left over from the previous contents, which would otherwise shift
        // the first row away from the place just computed.
        panel->clipOffset = engine::Vector2(0.0f);
    }
    grid->SetEnabled(true);
    grid->Reposition();
}

// Rebuilds staffList from the company. The sort and switch operations call FillCells directly and
// reuse this list, so a change in the crew itself needs this method.
void StaffWrapper::InitAllStaff() {
    staffList.clear();
    StaffFrame* f = Frame();
    auto user = CurrentUserDataSys();
    if (!f || !user) return;
    const int32_t filter = f->selectModeCrewType;
    for (const auto& e : user->Company().allEmployees) {
        if (!e) continue;
        // Outside select mode filter 2 means the whole crew, while 0 or 1 keeps that type alone.
        // In select mode the type must match exactly, so 2 has no special meaning there.
        const bool take = f->bSelectMode ? e->type == filter : (filter == 2 || filter == e->type);
        if (take) staffList.push_back(e);
    }
    FillCells();
    // In select mode the filter labels keep their colours, as the filter is then fixed by whoever
    // opened the list.
    if (!f->bSelectMode) RefreshFliterColor();
}

void StaffWrapper::SortList() {
    StaffFrame* f = Frame();
    if (!f) return;
    // Clamped because the value indexes kSorts, which has four rows; a type of 7 would sort as 3
    // instead of reading past the table.
    const int type = std::clamp(f->currentSortType, 0, 3);
    // Type 1 with the order flag set picks CompareQuality, and with it clear
    // CompareQualityReverse.
    const Compare cmp = kSorts[type][f->currentSortOrder ? 0 : 1];
    // The sort is stable and works on the list as the last sort left it. People who compare equal
    // therefore keep their earlier order: after sorting by mood and then by level, those tied on
    // level stay in mood order. The entries are dereferenced unchecked, which relies on
    // InitAllStaff having skipped the null ones.
    std::stable_sort(staffList.begin(), staffList.end(),
                     [cmp](const auto& a, const auto& b) { return cmp(*a, *b) < 0; });
}

// Destroys and recreates the cells on every call, so handles to old cells go empty and
// staffItemList is refilled along with the grid. The crew come first, in sorted order, then the
// people not hired if the frame asks for them.
void StaffWrapper::FillCells() {
    auto* grid = staffGrid.Get();
    if (!grid) return;
    ClearGrid(grid);
    staffItemList.clear();
    SortList();
    StaffFrame* f = Frame();
    auto* parent = grid->gameObject();
    for (const auto& e : staffList) {
        engine::GameObject* go = engine::TemplateLibrary::Instantiate(kCellTemplate, parent);
        auto* cell = go ? go->GetComponent<StaffItem>() : nullptr;
        if (!cell) continue;
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->transform()->SetLocalPosition(engine::Vector3(0.0f));
        // The new cell is already a child, so numbering starts at staff_1. StaffItem::OnClick
        // passes this name to the guide check, so changing the scheme affects that check too.
        go->SetName("staff_" + std::to_string(parent->childCount()));
        cell->Initialize(e);
        // Must follow Initialize, which has just put the person's name in the same label.
        if (f && f->showJob) cell->ShowJob();
        staffItemList.emplace_back(cell);
    }
    if (f && f->showNotGot) {
        auto user = CurrentUserDataSys();
        const auto& design = GameDesignHolder::Current();
        std::vector<std::shared_ptr<PeopleConfig>> people;
        // Filter 0 skips the hostesses and filter 1 the pilots, so 2 adds both, pilots first.
        // These people follow in the order of the design data; SortList does not touch them.
        if (f->selectModeCrewType != 1)
            for (const auto& p : design.GetAllPilot()) people.push_back(p);
        if (f->selectModeCrewType != 0)
            for (const auto& p : design.GetAllHostress()) people.push_back(p);
        for (const auto& p : people) {
            // Anyone already recruited is left out, since their cell was eligible for the crew
            // part above. With no user there is nothing to compare against and all are listed.
            if (!p || (user && user->IsEmployeeAlreadyRecruited(p->id))) continue;
            engine::GameObject* go = engine::TemplateLibrary::Instantiate(kCellTemplate, parent);
            auto* cell = go ? go->GetComponent<StaffItem>() : nullptr;
            if (!cell) continue;
            go->transform()->SetLocalScale(engine::Vector3(1.0f));
            go->SetName("staff_" + std::to_string(parent->childCount()));
            // The PeopleConfig overload makes a locked cell, which ignores taps.
            cell->Initialize(p);
            staffItemList.emplace_back(cell);
        }
    }
    PlaceGrid(grid);
}

// Lists the bonds from the design data, whether or not the two people are hired. The cells are
// rebuilt each time the page is shown.
void StaffWrapper::FillBonds() {
    auto* grid = bondGrid.Get();
    if (!grid) return;
    ClearGrid(grid);
    auto* parent = grid->gameObject();
    for (const auto& bond : GameDesignHolder::Current().GetAllPeopleBonds()) {
        engine::GameObject* go = engine::TemplateLibrary::Instantiate(kBondTemplate, parent);
        auto* cell = go ? go->GetComponent<PeopleBondItem>() : nullptr;
        if (!cell) continue;
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        go->SetName("bond_" + std::to_string(parent->childCount()));
        cell->Initialize(bond.peopleId1, bond.peopleId2);
    }
    PlaceGrid(grid);
}

// The label index is the filter value itself, 0 to 2, so the order of the filter widgets must
// follow the crew types.
void StaffWrapper::RefreshFliterColor() {
    const int32_t filter = Frame() ? Frame()->selectModeCrewType : 2;
    for (size_t i = 0; i < lb_filters.size(); ++i)
        if (auto* l = lb_filters[i].Get())
            l->color = static_cast<int32_t>(i) == filter ? Selected() : engine::Color::White();
}

// Redraws the existing cells in place, unlike FillCells, so the order and the scroll position stay
// as they are. A changed level does not re-sort the list.
void StaffWrapper::RefreshStaffStars() {
    for (auto& c : staffItemList)
        if (auto* cell = c.Get()) cell->RefreshStars();
}

void StaffWrapper::RefreshStaffMood() {
    for (auto& c : staffItemList)
        if (auto* cell = c.Get()) cell->RefreshMood();
}

void StaffWrapper::ShowStaffSort() {
    auto* g = sortSettingGroup.Get();
    if (!g) return;
    g->SetActive(!g->activeSelf());
    // Closing the panel stops here. Opening it brings the switches in line with the frame's flags,
    // and RefreshSortType then also rebuilds the cells.
    if (!g->activeSelf() || !Frame()) return;
    PlaySwitch(tp_ShowNotGot.Get(), tc_ShowNotGot.Get(), Frame()->showNotGot);
    PlaySwitch(tp_ShowJob.Get(), tc_ShowJob.Get(), Frame()->showJob);
    RefreshSortType();
}

void StaffWrapper::RefreshSortType() {
    const int32_t type = Frame() ? Frame()->currentSortType : 0;
    for (size_t i = 0; i < sp_sortTypeMarks.size(); ++i)
        if (auto* m = sp_sortTypeMarks[i].Get()) m->SetEnabled(static_cast<int32_t>(i) == type);
    FillCells();
}

// The flag has already been changed when this runs; the arrow just mirrors it, and the list is
// sorted again by FillCells.
void StaffWrapper::SwitchSortOrder() {
    if (auto* s = sp_sortOrder.Get())
        s->flip = Frame() && Frame()->currentSortOrder ? engine::UIFlip::Vertically : engine::UIFlip::Nothing;
    FillCells();
}

void StaffWrapper::ShowNotGot() {
    if (Frame()) PlaySwitch(tp_ShowNotGot.Get(), tc_ShowNotGot.Get(), Frame()->showNotGot);
    FillCells();
}

void StaffWrapper::ShowJob() {
    if (Frame()) PlaySwitch(tp_ShowJob.Get(), tc_ShowJob.Get(), Frame()->showJob);
    FillCells();
}

void StaffWrapper::RefreshTrain() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const auto& c = user->Company();
    const int32_t extra = user->GetMaxTrainBookMoreTimes();
    const int32_t free = GameConfig::maxTrainBookGameTimes;
    const struct {
        int32_t books, done;
        engine::UILabel *count, *times;
        engine::UISprite* ad;
    } kinds[] = {{c.trainBook1Count, c.trainBook1GamesDone, lb_trainBook1Count.Get(), lb_trainBook1GameTimes.Get(),
                  sp_trainBook1Ad.Get()},
                 {c.trainBook2Count, c.trainBook2GamesDone, lb_trainBook2Count.Get(), lb_trainBook2GameTimes.Get(),
                  sp_trainBook2Ad.Get()}};
    for (const auto& k : kinds) {
        ViewFind::SetText(k.count, Text("nowHave") + std::to_string(k.books));
        // Once the free games are used up, the ad icon appears and the label counts the extra
        // plays. With 3 free and 2 extra, 1 game done shows "2/3", and 4 done shows "1/2" from 3 +
        // 2 - 4.
        const bool needAd = k.done >= free;
        if (k.ad) k.ad->gameObject()->SetActive(needAd);
        ViewFind::SetText(k.times,
                          needAd ? std::to_string(free + extra - k.done) + "/" + std::to_string(extra)
                                 : std::to_string(free - k.done) + "/" + std::to_string(free));
    }
}

namespace {
// Writes the remaining wait over the play count, in the same label RefreshTrain fills. It does
// nothing while plays are left, so the count stays visible.
void ShowCoolDown(engine::UILabel* label, int32_t times, int64_t startTick) {
    auto user = CurrentUserDataSys();
    if (!label || times > 0 || !user || !App::Instance() || !App::TimeClock()) return;
    // The elapsed ticks are turned into whole seconds before being taken from the duration, which
    // is in seconds.
    int64_t left = GameConfig::maxTrainBookGameCoolDownDuration -
        (App::TimeClock()->Now().Ticks() - startTick) / engine::TimeSpan::TicksPerSecond;
    // Holds the display at 00:00:00 when the wait has passed.
    if (left < 0) left = 0;
    char buf[16];
    // Splits the seconds into hours, minutes and seconds: 3725 gives 01:02:05.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(left / 3600), static_cast<int>(left / 60 % 60),
                  static_cast<int>(left % 60));
    label->SetText(buf);
}
}  // namespace

void StaffWrapper::RefreshTrainGame1CoolDwon() {
    if (auto user = CurrentUserDataSys())
        ShowCoolDown(lb_trainBook1GameTimes.Get(), user->Company().trainBook1GameTimes,
                     user->Company().trainBook1GameCoolDownStartTick);
}

void StaffWrapper::RefreshTrainGame2CoolDwon() {
    if (auto user = CurrentUserDataSys())
        ShowCoolDown(lb_trainBook2GameTimes.Get(), user->Company().trainBook2GameTimes,
                     user->Company().trainBook2GameCoolDownStartTick);
}

void StaffWrapper::RefreshRecruitOptions() {
    const int32_t filter = Frame() ? Frame()->selectModeCrewType : 2;
    if (auto* l = lb_currentRecruitType.Get()) {
        l->SetText("");
        l->SetText(Text(filter == 0 ? "recruitPilot" : filter == 1 ? "recruitHostress" : "recruitRandom"));
    }
}

void StaffWrapper::ShowRecruitOptions() {
    if (auto* g = recruitOptionGroup.Get()) {
        // The options and the training panel share the area, so one is shown exactly when the
        // other is hidden.
        g->SetActive(!g->activeSelf());
        ViewFind::Show(trainGroup, !g->activeSelf());
    }
    RefreshRecruitPrice();
}

// The money price, red when the cash is short.
void StaffWrapper::RefreshRecruitPrice() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const int32_t price = user->GetRecruitPrice();
    // Cash equal to the price is enough. At price 500, cash of 500 shows it plain and 499 gives
    // "[ff0000]500[-]", the label's colour markup.
    const bool enough = user->Company().Cash() >= price;
    ViewFind::SetText(recruitPrice.Get(), enough ? std::to_string(price) : "[ff0000]" + std::to_string(price) + "[-]");
}

// Prepares a fresh search: the old card is hidden and the bar and timer return to zero. Setting
// bRecruiting is what makes Update run the timer.
void StaffWrapper::ShowRecruitProgress() {
    ViewFind::Show(recruitResultGroupGo, true);
    ViewFind::Show(recruitInProgressGroup, true);
    if (auto* card = recruitResult.Get()) card->gameObject()->SetActive(false);
    if (auto* pb = pb_recruiting.Get()) pb->SetValue(0.0f);
    bRecruiting = true;
    recruitTime = 0.0f;
    for (auto& t : ts_recruitInProgress)
        if (auto* tw = t.Get()) {
            // Rewound before playing, because a tween that finished in an earlier search would
            // otherwise have nowhere left to go.
            tw->ResetToBeginning();
            tw->PlayForward();
        }
}

void StaffWrapper::CloseRecruit() { ViewFind::Show(recruitResultGroupGo, false); }

void StaffWrapper::ClickBg() {
    for (auto& o : recruitOptions)
        if (auto* opt = o.Get()) opt->HideHint();
}

void StaffWrapper::Update() {
    if (!bRecruiting) return;
    recruitTime += engine::Time::deltaTime;
    // The share of recruitDuration that has passed drives the bar: 1.5 of 3 seconds fills it to
    // 0.5. On reaching 1 the search ends.
    if (recruitTime / recruitDuration < 1.0f) {
        if (auto* pb = pb_recruiting.Get()) pb->SetValue(recruitTime / recruitDuration);
        return;
    }
    // Cleared before the result is shown, so one search picks one person instead of picking again
    // on each frame.
    bRecruiting = false;
    ShowResult();
}

// The person is drawn now, at the end of the search, from the frame's type and method at this
// moment. Both must therefore stay unchanged while the bar is running.
void StaffWrapper::ShowResult() {
    auto* card = recruitResult.Get();
    if (card) card->gameObject()->SetActive(true);
    ViewFind::Show(recruitInProgressGroup, false);
    auto user = CurrentUserDataSys();
    StaffFrame* f = Frame();
    if (user && f) {
        if (auto row = user->GetRandomNewEmployee(f->recruitStaffType, f->recruitMethod, false, false)) {
            // The view only records who was found and shows the card; nobody is hired here.
            f->recruitResultPeopleId = row->id;
            if (card) card->Refresh(row, true, false);
        }
    }
    RefreshRecruitPrice();
}
