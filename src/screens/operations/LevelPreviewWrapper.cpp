/*
 * Fills the two pages of the level screen: a level's standards and unlocks, and the company's
 * statistics. A tab leads to ChangePage, which remembers the page in the frame and draws it
 * through ShowPage. previewLevel is the level on view; RefreshLevelStandards rebuilds the first
 * page from it, so other methods set it first and then refresh. After a level-up ShowLevelPage
 * starts a two-part animation that OnLevelTweenFinished carries on, and the frame's
 * bPlayingUpgradeAnim stays set until its end.
 */
#include "screens/operations/LevelPreviewWrapper.h"

#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/LevelConfig.h"
#include "design/ObjectLevelConfig.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "screens/activity/UnlockItem.h"
#include "screens/operations/LevelConditionItem.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"

namespace {
const engine::Color kTabOn{0.1673193f, 0.4919337f, 0.754717f, 1.0f};
const engine::Color kTabOff{0.01134745f, 0.2709652f, 0.4811321f, 1.0f};
constexpr int32_t kAirplaneObject = 12001;
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
LevelPreviewFrame* Frame() { return LevelPreviewFrame::Instance; }
// Children go from the last to the first. The loop ends only because DestroyImmediate takes the
// child out at once; a deferred destroy would leave childCount unchanged and never finish.
void Clear(engine::UIGrid* grid) {
    if (!grid) return;
    auto* g = grid->gameObject();
    while (g->childCount() > 0) engine::Object::DestroyImmediate(g->GetChild(g->childCount() - 1));
}
// A vertical grid pivoted at the top: its first row at the top of the panel's view.
void Align(engine::UIGrid* grid, float margin) {
    if (!grid) return;
    auto* parent = grid->gameObject()->parent();
    auto* panel = parent ? parent->GetComponent<engine::UIPanel>() : nullptr;
    if (panel && grid->arrangement == engine::UIGrid::Arrangement::Vertical) {
        const auto clip = panel->baseClipRegion;
        auto pos = grid->transform()->localPosition();
        // With clip.y 0, a view 400 high, cells of 60 and a margin of 25, the first row's centre
        // lands at 200 - 30 - 25 = 145. Its upper edge is then at 175, 25 below the top of the
        // view.
        pos.y = clip.y + (clip.height / 2.0f - grid->cellHeight / 2.0f) - margin;
        grid->transform()->SetLocalPosition(pos);
    }
    grid->SetEnabled(true);
    grid->Reposition();
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These must match the names passed to ExposeOperation in the constructor.
constexpr std::string_view kLevelPreviewWrapperOperations[] = {
    "RefreshLevelStandards", "ResetPage", "NextCompanyLevel", "PrevCompanyLevel", "ChangePage", "HideLevelPreviewGroup",
};
// The same paths Awake looks up; a widget moved in the layout has to be changed in both places.
constexpr std::string_view kLevelPreviewWrapperWidgets[] = {
    "page0/levelGroup",
    "page0/levelGroup/maxLevelMark",
    "page0/levelGroup/unlockGroup",
    "page0/levelGroup/lb_currentLevel",
    "page0/levelGroup/lb_requiredLevel",
    "page0/levelGroup/unlockGroup/lb_unlock",
    "page0/levelGroup/standards/grid",
    "page0/levelGroup/unlockGroup/grid",
    "page1/airplanes/grid",
    "page1/lb_income",
    "page1/lb_passengers",
    "page1/lb_routes",
    "page1/lb_foods",
    "page1/lb_pilots",
    "page1/lb_hostresses",
    "page1/lb_citySpots",
};
}  // namespace
const ViewNames LevelPreviewWrapper::kNames{kLevelPreviewWrapperOperations, kLevelPreviewWrapperWidgets};

LevelPreviewWrapper::LevelPreviewWrapper() {
    ExposeOperation("RefreshLevelStandards", [this](const engine::Variant&) {
        if (ViewFind::Shown(levelPreviewGroup.Get())) RefreshLevelStandards();
    });
    ExposeOperation("ResetPage", [this](const engine::Variant&) { ResetPage(); });
    ExposeOperation("NextCompanyLevel", [this](const engine::Variant&) { NextCompanyLevel(); });
    ExposeOperation("PrevCompanyLevel", [this](const engine::Variant&) { PrevCompanyLevel(); });
    ExposeOperation("ChangePage", [this](const engine::Variant& v) { ChangePage(v.AsInt()); });
    ExposeOperation("HideLevelPreviewGroup",
                    [this](const engine::Variant&) { ViewFind::Show(levelPreviewGroup, false); });
}

void LevelPreviewWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
}

void LevelPreviewWrapper::Awake() {
    auto* go = gameObject();
    using ViewFind::Get;
    tabs.Bind(go, 2, kTabOn, kTabOff, [this](int32_t idx) { ChangePage(idx); });
    pages = PageTabs::FindPages(go, 2);
    levelPreviewGroup = ViewFind::Obj(go, "page0/levelGroup");
    maxLevelMark = ViewFind::Obj(go, "page0/levelGroup/maxLevelMark");
    unlockGroup = ViewFind::Obj(go, "page0/levelGroup/unlockGroup");
    lb_currentLevel = Get<engine::UILabel>(go, "page0/levelGroup/lb_currentLevel");
    // The label's scale and alpha tweens sit on the same object as the label itself, hence the
    // repeated path.
    ts_currentLevel = Get<engine::TweenScale>(go, "page0/levelGroup/lb_currentLevel");
    ta_currentLevel = Get<engine::TweenAlpha>(go, "page0/levelGroup/lb_currentLevel");
    lb_requiredLevel = Get<engine::UILabel>(go, "page0/levelGroup/lb_requiredLevel");
    lb_unlock = Get<engine::UILabel>(go, "page0/levelGroup/unlockGroup/lb_unlock");
    standardsGrid = Get<engine::UIGrid>(go, "page0/levelGroup/standards/grid");
    unlockGrid = Get<engine::UIGrid>(go, "page0/levelGroup/unlockGroup/grid");
    airplaneGrid = Get<engine::UIGrid>(go, "page1/airplanes/grid");
    lb_highestDayIncome = Get<engine::UILabel>(go, "page1/lb_income");
    lb_highestDayPassenger = Get<engine::UILabel>(go, "page1/lb_passengers");
    lb_routes = Get<engine::UILabel>(go, "page1/lb_routes");
    lb_foods = Get<engine::UILabel>(go, "page1/lb_foods");
    lb_pilots = Get<engine::UILabel>(go, "page1/lb_pilots");
    lb_hostresses = Get<engine::UILabel>(go, "page1/lb_hostresses");
    lb_citySpots = Get<engine::UILabel>(go, "page1/lb_citySpots");
    // Only the scale tween reports its end. The alpha tween plays beside it and is never waited
    // for, so one callback arrives per half.
    if (auto* t = ts_currentLevel.Get()) t->onFinishedActions.push_back([this] { OnLevelTweenFinished(); });
}

void LevelPreviewWrapper::Start() {
    LocalizeLabels(lb_localizations);
    // Opens on the page the frame remembers, which is 0 after a level-up, or on the first page
    // when there is no frame.
    tabs.Init(Frame() ? Frame()->startPageIndex : 0);
}

void LevelPreviewWrapper::ShowPage(int32_t idx) {
    PageTabs::ShowOnly(pages, idx);
    if (idx == 0) ShowLevelPage();
    else ShowStatistics();
}

void LevelPreviewWrapper::ResetPage() {
    openType = 0;
    tabs.Reset(0);
}

void LevelPreviewWrapper::ChangePage(int32_t page) {
    openType = page;
    // Kept in the frame, where Start reads it.
    if (Frame()) Frame()->startPageIndex = page;
    ShowPage(page);
}

void LevelPreviewWrapper::ShowLevelPage() {
    ViewFind::Show(levelPreviewGroup, true);
    auto user = UserLookup::Current();
    if (!user) return;
    // This is the level already reached. The page normally previews the one above it, so a company
    // at level 8 sees the standards of level 9.
    const int32_t level = user->Company().Level();
    LevelPreviewFrame* f = Frame();
    if (f && LevelPreviewFrame::bUpgrading && f->bPlayingUpgradeAnim) {
        // What the new level brought, then, at the label's turn, the next one.
        previewLevel = level;
        RefreshLevelStandards();
        // Must follow RefreshLevelStandards, which writes the present level into this label. On
        // reaching level 8 the page lists level 8 while the label still reads 7 until the first
        // half ends.
        ViewFind::SetText(lb_currentLevel.Get(), std::to_string(level - 1));
        animSecondHalf = false;
        for (engine::UITweener* t : {static_cast<engine::UITweener*>(ts_currentLevel.Get()),
                                     static_cast<engine::UITweener*>(ta_currentLevel.Get())})
            if (t) {
                t->SetEnabled(true);
                t->ResetToBeginning();
                t->PlayForward();
            }
        return;
    }
    // Without an animation the page goes straight to the next level, and the tweens are switched
    // off below so that they cannot play by themselves.
    previewLevel = level + 1;
    RefreshLevelStandards();
    for (engine::UITweener* t : {static_cast<engine::UITweener*>(ts_currentLevel.Get()),
                                 static_cast<engine::UITweener*>(ta_currentLevel.Get())})
        if (t) t->SetEnabled(false);
}

// Runs at the end of each half of the animation. The first time it writes the new level, moves
// previewLevel on by one and plays the tweens backwards; the second time it redraws the standards
// for that next level and lets the frame accept messages again.
void LevelPreviewWrapper::OnLevelTweenFinished() {
    LevelPreviewFrame* f = Frame();
    auto user = UserLookup::Current();
    if (!f || !user) return;
    if (!animSecondHalf) {
        animSecondHalf = true;
        previewLevel = user->Company().Level() + 1;
        ViewFind::SetText(lb_currentLevel.Get(), std::to_string(user->Company().Level()));
        for (engine::UITweener* t : {static_cast<engine::UITweener*>(ts_currentLevel.Get()),
                                     static_cast<engine::UITweener*>(ta_currentLevel.Get())})
            if (t) t->PlayReverse();
        return;
    }
    // Once the flag is down, a further end of the tween changes nothing.
    if (f->bPlayingUpgradeAnim) {
        RefreshLevelStandards();
        f->bPlayingUpgradeAnim = false;
    }
}

// Rebuilds the whole first page for previewLevel: the current level, the rows of standards and the
// unlocked items. It does nothing while the group is hidden or no user is loaded. A level without
// a config counts as past the last one and shows the max mark instead.
void LevelPreviewWrapper::RefreshLevelStandards() {
    if (!ViewFind::Shown(levelPreviewGroup.Get())) return;
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& c = user->Company();
    const auto& design = GameDesignHolder::Current();
    ViewFind::SetText(lb_currentLevel.Get(), std::to_string(c.Level()));
    auto cfg = design.GetCompanyLevelConfig(previewLevel);
    auto* grid = standardsGrid.Get();
    if (cfg) {
        if (grid) grid->gameObject()->SetActive(true);
        ViewFind::Show(maxLevelMark, false);
        ViewFind::SetText(lb_requiredLevel.Get(),
                          ModelContext::Format(Text("levelRequirement"), {std::to_string(previewLevel)}));
        if (grid) {
            // Switched off while its rows are replaced; Align enables it again and lays them out
            // once.
            grid->SetEnabled(false);
            Clear(grid);
            for (size_t i = 0; i < cfg->standards.size(); ++i) {
                const int32_t standard = cfg->standards[i];
                // The two lists are paired by index. A standard without a value requires 0, so any
                // current value from 0 up meets it.
                const int32_t required = i < cfg->values.size() ? cfg->values[i] : 0;
                const int32_t current = c.GetLevelStandardCurrentValue(standard);
                engine::GameObject* go =
                    engine::TemplateLibrary::Instantiate("UI/levelConditionItem", grid->gameObject());
                auto* row = go ? go->GetComponent<LevelConditionItem>() : nullptr;
                if (!row) continue;
                go->transform()->SetLocalScale(engine::Vector3(1.0f));
                go->SetName("standard_" + std::to_string(i));
                // The standard's number becomes the row's param, so a tap on the row reports which
                // standard it was. A current value equal to the required one counts as done.
                row->Init(ModelContext::Format(PBViewCompany::LevelStandard::StandardName(standard),
                                               {std::to_string(current), std::to_string(required)}),
                          Text("go_up"), standard, current >= required);
            }
            Align(grid, 25.0f);
        }
    } else {
        if (grid) grid->gameObject()->SetActive(false);
        ViewFind::Show(maxLevelMark, true);
    }
    // Past the last level there is nothing to unlock, so the group is hidden along with the
    // standards.
    if (!cfg) {
        ViewFind::Show(unlockGroup, false);
        return;
    }
    ViewFind::Show(unlockGroup, true);
    ViewFind::SetText(lb_unlock.Get(), ModelContext::Format(Text("levelUnlock"), {std::to_string(previewLevel)}));
    if (auto* ug = unlockGrid.Get()) {
        // Old items are removed first, or paging through the levels would pile them up.
        Clear(ug);
        // The kinds are added one after another, so the grid lists all items of kind 1 before
        // those of 2 and 3. The kind goes along with the id, because the item needs both to be set
        // up.
        for (int32_t kind : {1, 2, 3})
            for (int32_t id : design.GetNextLevelUnlockContent(previewLevel, kind)) {
                engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/unlockItem", ug->gameObject());
                auto* item = go ? go->GetComponent<UnlockItem>() : nullptr;
                if (!item) continue;
                go->transform()->SetLocalScale(engine::Vector3(1.0f));
                item->InitLevelUnlock(id, kind);
            }
        ug->Reposition();
    }
}

// Steps forward only if the level after previewLevel has a config. At the end previewLevel stays
// where it is and the standards give way to the max mark, without a rebuild.
void LevelPreviewWrapper::NextCompanyLevel() {
    if (GameDesignHolder::Current().GetCompanyLevelConfig(previewLevel + 1)) {
        ++previewLevel;
        RefreshLevelStandards();
        return;
    }
    if (auto* grid = standardsGrid.Get()) grid->gameObject()->SetActive(false);
    ViewFind::Show(maxLevelMark, true);
}

void LevelPreviewWrapper::PrevCompanyLevel() {
    // Never below 1. At level 1 the page is simply drawn again.
    previewLevel = std::max(previewLevel - 1, 1);
    RefreshLevelStandards();
}

void LevelPreviewWrapper::ShowStatistics() {
    auto user = UserLookup::Current();
    if (!user) return;
    const auto& c = user->Company();
    ViewFind::SetText(lb_highestDayIncome.Get(), std::to_string(c.highestDayIncome));
    ViewFind::SetText(lb_highestDayPassenger.Get(), std::to_string(c.highestDayPassengerCount));
    ViewFind::SetText(lb_routes.Get(), std::to_string(c.allRoutes.Count()) + Text("routeLineUnit"));
    ViewFind::SetText(lb_foods.Get(), std::to_string(c.foodsResearched.Count()) + Text("foodKindUnit"));
    ViewFind::SetText(lb_pilots.Get(), std::to_string(c.PilotCount()));
    ViewFind::SetText(lb_hostresses.Get(), std::to_string(c.HostressCount()));
    ViewFind::SetText(lb_citySpots.Get(), std::to_string(c.TotalCitySpot()));
    auto* grid = airplaneGrid.Get();
    // The labels above are written on each showing, but the airplane rows are built only while the
    // grid is empty, so coming back to the tab adds no duplicates.
    if (!grid || grid->gameObject()->childCount() > 0) return;
    const auto& design = GameDesignHolder::Current();
    for (const auto& [level, count] : user->GetAllAirPlaneInfo()) {
        auto row = design.GetObjectLevelConfig(kAirplaneObject, level);
        // A level without a design row has no name to show and is left out.
        if (!row) continue;
        engine::GameObject* go = engine::TemplateLibrary::Instantiate("UI/airplaneCountItem", grid->gameObject());
        if (!go) continue;
        go->transform()->SetLocalScale(engine::Vector3(1.0f));
        // One label holds both colours: the name follows the common colour code, and the count
        // with its unit follows the highlight code.
        ViewFind::SetText(go->GetComponent<engine::UILabel>(),
                          GameConfig::commonTextColorCode + row->Name() + ": " + GameConfig::highLightColorCode +
                              std::to_string(count) + Text("airplaneCount"));
    }
    Align(grid, 10.0f);
}
