// The food screen's view: the tab host and the research tab.
#include "screens/operations/FoodWrapper.h"

#include "design/CityConfig.h"
#include "design/FoodConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/UIUtil.h"
#include "gui/ViewRefs.h"
#include "model/ModelContext.h"
#include "model/PBViewCompany.h"
#include "model/UserLookup.h"
#include "gui/widgets/priceInfo.h"
#include "screens/operations/FoodFrame.h"
#include "gui/FoodItem.h"
#include "gui/FoodViewUtil.h"
#include "screens/operations/KitchenLineItem.h"

#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/core/TimeSpan.h"

#include <algorithm>

using namespace FoodView;

namespace {
// Tint for the filters of locked categories, on both the label and the sprite.
const engine::Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);
// Tab sprite tints, chosen and not chosen. PaintTab takes the label's colours from elsewhere.
const engine::Color kTabOn(0.2941f, 0.4078f, 0.8823f, 1.0f);
const engine::Color kTabOff(0.2186f, 0.3186f, 0.7358f, 1.0f);

// Reads the level row (15000 + category, 1), so category 2 uses (15002, 1), and compares its
// requiredMainLv with the company's level. A level equal to the requirement already counts as
// open. Without a user or a row the answer is false, and the filter is drawn as open.
bool CategoryLocked(int32_t category) {
    auto user = UserLookup::Current();
    auto row = GameDesignHolder::Current().GetObjectLevelConfig(15000 + category, 1);
    return user && row && static_cast<int32_t>(row->requiredMainLv) > user->Company().Level();
}
// Whole seconds until the running research ends: the total minus the elapsed ticks turned into
// seconds. With a total of 600 and a start 90 seconds ago it gives 510. Without a user it gives 0.
int64_t ResearchSecondsLeft() {
    auto user = UserLookup::Current();
    if (!user) return 0;
    const auto& c = user->Company();
    return c.newFoodTotalSeconds - (ModelContext::NowTicks() - c.newFoodStartTick) / engine::TimeSpan::TicksPerSecond;
}
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// The constructor exposes an operation for each of these names. The two lists are matched by
// spelling, "Fliter" included, so an operation that is added or renamed has to change in both
// places.
constexpr std::string_view kFoodWrapperOperations[] = {
    "changeType",
    "ChangePage",
    "ResetPage",
    "InitPage1",
    "RefreshFoodInSearch",
    "ShowFoodDetail",
    "CloseFoodDetail",
    "RefreshFliterColorPage1",
    "OnCashChange",
    "InitPage2",
    "RefreshNewKitchenLinePrice",
    "ShowFoodOnBelt",
    "RefreshKitchenLineFoodCount",
    "ShowAvailableRecipe2Produce",
    "HideAvailableRecipe2Produce",
    "RefreshFilterAvailableRecipe2Produce",
    "RefreshFood2Produce",
    "ShowKitchenLineUpgradePreview",
    "CloseKitchenLineUpgradePreview",
    "UpgradeKitchenLine",
    "RefreshFood2Harvest",
    "OnHarvestDone",
    "HarvestAll",
    "ShowSpeedUpGroup",
    "RefreshKitchenLines",
    "InitPage3",
    "RefreshFliterColorPage3",
    "RefreshFoodStorage",
    "ClearFoodStorage",
    "RefreshFoodStorageCapacity",
    "ShowUpgradeFoodStorage",
    "RefreshUpgradeFoodStorage",
    "HideUpgradeFoodStorage",
    "ShowStorageDetail",
    "HideStorageDetail",
    "RefreshRoutesUseFoodStorage",
    "ShowStorageAssign",
    "HideStorageAssign",
};
// Child paths below this view's own object. Awake looks up the tab and page0 widgets by the same
// paths, so moving or renaming a child means changing the path in both places.
constexpr std::string_view kFoodWrapperWidgets[] = {
    "tabs/tab0",
    "tabs/tab0/lb_tab",
    "page0",
    "tabs/tab1",
    "tabs/tab1/lb_tab",
    "page1",
    "tabs/tab2",
    "tabs/tab2/lb_tab",
    "page2",
    "page0/scroll/grid",
    "page0/inResearch",
    "page0/inResearch2",
    "page0/inResearch/lb_inResearch_itemName",
    "page0/inResearch/lb_inResearch_timeLeft",
    "page0/filters",
    "page0/filters/filter0/lb_filter",
    "page0/filters/filter1/lb_filter",
    "page0/filters/filter2/lb_filter",
    "page0/detail",
    "page0/detail/selectGroup",
    "page0/detail/researchGroup",
    "page0/detail/inResearchGroup",
    "page0/detail/lb_name",
    "page0/detail/lb_effect",
    "page0/detail/lb_available",
    "page0/detail/lb_selectedCost",
    "page0/detail/lb_desc",
    "page0/detail/lb_warning",
    "page0/detail/inResearchGroup/lb_selectedDetail_inResearch_timeLeft",
    "page0/detail/icon",
    "page0/detail/researchGroup/price",
    "page1/linePanel/lines",
    "page1/btn_addLine/price",
    "page1/chooser",
    "page1/chooser/scroll/grid",
    "page1/chooser/lb_noAvailableRecipe2Produce",
    "page1/chooser/filters",
    "page1/chooser/filters/filter0/lb_filter",
    "page1/chooser/filters/filter1/lb_filter",
    "page1/chooser/filters/filter2/lb_filter",
    "page1/upgradePreview",
    "page1/upgradePreview/btn_upgrade/price",
    "page1/upgradePreview/btn_upgrade",
    "page1/upgradePreview/lb_lvNow",
    "page1/upgradePreview/lb_lvNext",
    "page1/upgradePreview/lb_capNow",
    "page1/upgradePreview/lb_capNext",
    "page1/upgradePreview/lb_speedNow",
    "page1/upgradePreview/lb_speedNext",
    "page1/speedUpGroup",
    "page1/btn_speedUp/lb_speedUpProduction",
    "page2/scroll/grid",
    "page2/filters",
    "page2/filters/filter0/lb_filter",
    "page2/filters/filter1/lb_filter",
    "page2/filters/filter2/lb_filter",
    "page2/filters/filter3/lb_filter",
    "page2/lb_storageInfo",
    "page2/upgradePanel",
    "page2/upgradePanel/lb_upgradeFoodStorageGridCount",
    "page2/upgradePanel/lb_upgradeFoodStorageCapacityCurrent",
    "page2/upgradePanel/lb_upgradeFoodStorageCapacityNext",
    "page2/upgradePanel/btn_upgrade/price_upgradeFoodStorage",
    "page2/upgradePanel/sp_upgradeFoodStorageIcon",
    "page2/detail",
    "page2/detail/routes/grid",
    "page2/detail/icon",
    "page2/detail/lb_storageDetail_name",
    "page2/detail/lb_storageDetail_count",
    "page2/detail/lb_storageDetail_effect",
    "page2/detail/lb_notInUse",
    "page2/assign",
    "page2/assign/scroll/grid",
    "page2/assign/icon",
    "page2/assign/lb_storageAssign_foodName",
    "page2/assign/lb_storageAssign_foodEffect",
};
}  // namespace
const ViewNames FoodWrapper::kNames{kFoodWrapperOperations, kFoodWrapperWidgets};

// Makes the view's methods callable by name. The helpers differ in what they do with the argument:
// op drops it, while opInt hands it on as an int.
FoodWrapper::FoodWrapper() {
    auto op = [this](const char* name, void (FoodWrapper::*f)()) {
        // f is captured by value, because the exposed lambda is called long after this helper's
        // parameter is gone.
        ExposeOperation(name, [this, f](const engine::Variant&) { (this->*f)(); });
    };
    auto opInt = [this](const char* name, void (FoodWrapper::*f)(int)) {
        ExposeOperation(name, [this, f](const engine::Variant& v) { (this->*f)(v.AsInt()); });
    };
    op("changeType", &FoodWrapper::changeType);
    opInt("ChangePage", &FoodWrapper::ChangePage);
    op("ResetPage", &FoodWrapper::ResetPage);
    op("InitPage1", &FoodWrapper::InitPage1);
    op("RefreshFoodInSearch", &FoodWrapper::RefreshFoodInSearch);
    op("ShowFoodDetail", &FoodWrapper::ShowFoodDetail);
    op("CloseFoodDetail", &FoodWrapper::CloseFoodDetail);
    op("RefreshFliterColorPage1", &FoodWrapper::RefreshFliterColorPage1);
    op("OnCashChange", &FoodWrapper::OnCashChange);
    op("InitPage2", &FoodWrapper::InitPage2);
    op("RefreshNewKitchenLinePrice", &FoodWrapper::RefreshNewKitchenLinePrice);
    opInt("ShowFoodOnBelt", &FoodWrapper::ShowFoodOnBelt);
    opInt("RefreshKitchenLineFoodCount", &FoodWrapper::RefreshKitchenLineFoodCount);
    opInt("ShowAvailableRecipe2Produce", &FoodWrapper::ShowAvailableRecipe2Produce);
    op("HideAvailableRecipe2Produce", &FoodWrapper::HideAvailableRecipe2Produce);
    op("RefreshFilterAvailableRecipe2Produce", &FoodWrapper::RefreshFilterAvailableRecipe2Produce);
    opInt("RefreshFood2Produce", &FoodWrapper::RefreshFood2Produce);
    op("ShowKitchenLineUpgradePreview", &FoodWrapper::ShowKitchenLineUpgradePreview);
    op("CloseKitchenLineUpgradePreview", &FoodWrapper::CloseKitchenLineUpgradePreview);
    opInt("UpgradeKitchenLine", &FoodWrapper::UpgradeKitchenLine);
    opInt("RefreshFood2Harvest", &FoodWrapper::RefreshFood2Harvest);
    op("OnHarvestDone", &FoodWrapper::OnHarvestDone);
    op("HarvestAll", &FoodWrapper::HarvestAll);
    // The one operation that takes a bool, so neither helper fits and it is exposed by hand.
    ExposeOperation("ShowSpeedUpGroup", [this](const engine::Variant& v) { ShowSpeedUpGroup(v.AsBool()); });
    op("RefreshKitchenLines", &FoodWrapper::RefreshKitchenLines);
    op("InitPage3", &FoodWrapper::InitPage3);
    op("RefreshFliterColorPage3", &FoodWrapper::RefreshFliterColorPage3);
    opInt("RefreshFoodStorage", &FoodWrapper::RefreshFoodStorage);
    opInt("ClearFoodStorage", &FoodWrapper::ClearFoodStorage);
    op("RefreshFoodStorageCapacity", &FoodWrapper::RefreshFoodStorageCapacity);
    op("ShowUpgradeFoodStorage", &FoodWrapper::ShowUpgradeFoodStorage);
    op("RefreshUpgradeFoodStorage", &FoodWrapper::RefreshUpgradeFoodStorage);
    op("HideUpgradeFoodStorage", &FoodWrapper::HideUpgradeFoodStorage);
    opInt("ShowStorageDetail", &FoodWrapper::ShowStorageDetail);
    op("HideStorageDetail", &FoodWrapper::HideStorageDetail);
    op("RefreshRoutesUseFoodStorage", &FoodWrapper::RefreshRoutesUseFoodStorage);
    op("ShowStorageAssign", &FoodWrapper::ShowStorageAssign);
    op("HideStorageAssign", &FoodWrapper::HideStorageAssign);
}

// Each template name passes itself as the default, so the view's data only has to name the
// templates it wants to replace.
void FoodWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    foodItemTemplate = p.GetString("foodItemTemplate", foodItemTemplate);
    food2ChooseTemplate = p.GetString("food2ChooseTemplate", food2ChooseTemplate);
    storageItemTemplate = p.GetString("storageItemTemplate", storageItemTemplate);
    routeItemTemplate = p.GetString("routeItemTemplate", routeItemTemplate);
    routeNameTemplate = p.GetString("routeNameTemplate", routeNameTemplate);
}

// Binds the tab host and the research tab by path, then leaves the widgets of the other two tabs
// to ReadKitchen and ReadStorage. Start relies on these handles when it sets the toggles and draws
// the first page.
void FoodWrapper::Awake() {
    engine::GameObject* r = gameObject();
    // One index ties a tab to its page: i = 1 binds "tabs/tab1", its "lb_tab" and "page1".
    // openType holds the same index, so the order of the tabs and the branches in DrawPage have to
    // agree.
    for (int i = 0; i < 3; ++i) {
        const std::string tab = "tabs/tab" + std::to_string(i);
        tabToggles[i] = At<engine::UIToggle>(r, tab);
        tabSprites[i] = At<engine::UISprite>(r, tab);
        tabLabels[i] = At<engine::UILabel>(r, tab + "/lb_tab");
        tabPages[i] = Child(r, "page" + std::to_string(i));
    }
    researchGrid = Child(r, "page0/scroll/grid");
    inResearchGroup = Child(r, "page0/inResearch");
    inResearchGroup2 = Child(r, "page0/inResearch2");
    lb_inResearch_itemName = At<engine::UILabel>(r, "page0/inResearch/lb_inResearch_itemName");
    lb_inResearch_timeLeft = At<engine::UILabel>(r, "page0/inResearch/lb_inResearch_timeLeft");
    // The loop below appends, so both lists start empty; otherwise a second pass would leave the
    // old handles in front.
    lb_filtersPage1.clear();
    sp_filtersPage1.clear();
    if (engine::GameObject* f = Child(r, "page0/filters"))
        for (int32_t i = 0; i < f->childCount(); ++i) {
            // The order of the children decides the category: child 0 stands for category 1, child
            // 1 for category 2. Sprite and label are added together, so one index reaches the same
            // filter in both lists.
            sp_filtersPage1.emplace_back(f->GetChild(i)->GetComponent<engine::UISprite>());
            lb_filtersPage1.emplace_back(At<engine::UILabel>(f->GetChild(i), "lb_filter"));
        }
    detailGroup = Child(r, "page0/detail");
    detailTween = At<engine::TweenScale>(r, "page0/detail");
    detailSelectGroup = Child(r, "page0/detail/selectGroup");
    detailResearchGroup = Child(r, "page0/detail/researchGroup");
    detailInResearchGroup = Child(r, "page0/detail/inResearchGroup");
    lb_selectedName = At<engine::UILabel>(r, "page0/detail/lb_name");
    lb_selectedEffect = At<engine::UILabel>(r, "page0/detail/lb_effect");
    lb_selectedAvailable = At<engine::UILabel>(r, "page0/detail/lb_available");
    lb_selectedCost = At<engine::UILabel>(r, "page0/detail/lb_selectedCost");
    lb_selectedDesc = At<engine::UILabel>(r, "page0/detail/lb_desc");
    lb_selectedWarning = At<engine::UILabel>(r, "page0/detail/lb_warning");
    lb_selectedDetail_inResearch_timeLeft =
        At<engine::UILabel>(r, "page0/detail/inResearchGroup/lb_selectedDetail_inResearch_timeLeft");
    sp_selectedIcon = At<engine::UISprite>(r, "page0/detail/icon");
    price_research = At<priceInfo>(r, "page0/detail/researchGroup/price");
    ReadKitchen();
    ReadStorage();
}

// Opens on the page the frame asks for, or on page 0 when there is no frame. Toggles, tab colours
// and openType are all set from that one value before the page is drawn.
void FoodWrapper::Start() {
    LocalizeLabels(lb_localizations);
    const int start = FoodFrame::Instance ? FoodFrame::Instance->startPageIndex : 0;
    openType = start;
    for (int i = 0; i < 3; ++i)
        if (auto* t = tabToggles[i].Get()) t->Set(i == start, false);
    for (int i = 0; i < 3; ++i) PaintTab(i, i == start);
    // Cleared after the toggles have their first state. Until then changeType returns at once, so
    // a report caused by this setup cannot switch or draw a page.
    initializingToggle = false;
    DrawPage();
}

void FoodWrapper::PaintTab(int i, bool selected) {
    SetColor(tabLabels[i].Get(), selected ? ToColor(GameConfig::selectedFilterColorCode) : engine::Color::White());
    SetColor(tabSprites[i].Get(), selected ? kTabOn : kTabOff);
}

// Handles the toggle that changed last, found through UIToggle::current. A toggle that went off is
// only repainted; one that went on also becomes openType, is reported to the frame and has its
// page drawn.
void FoodWrapper::changeType() {
    if (initializingToggle) return;
    engine::UIToggle* changed = engine::UIToggle::current;
    for (int i = 0; i < 3; ++i) {
        // The test for a null toggle is needed as well: with no current toggle, an unbound tab
        // handle would compare equal to it, and value() would be called on null.
        if (tabToggles[i].Get() != changed || !changed) continue;
        PaintTab(i, changed->value());
        if (!changed->value()) return;
        openType = i;
        if (FoodFrame::Instance) FoodFrame::Instance->ShowPage(i);
        DrawPage();
    }
}

// Switches the page but leaves the toggles and tab colours as they are. An idx outside 0 to 2
// hides all three pages, since DrawPage finds no match for it.
void FoodWrapper::ChangePage(int idx) {
    openType = idx;
    if (FoodFrame::Instance) FoodFrame::Instance->ShowPage(idx);
    DrawPage();
}

// Returns to the research tab with toggles and colours in step. Unlike ChangePage, it does not
// tell the frame about the change.
void FoodWrapper::ResetPage() {
    openType = 0;
    for (int i = 0; i < 3; ++i)
        if (auto* t = tabToggles[i].Get()) t->Set(i == 0, false);
    for (int i = 0; i < 3; ++i) PaintTab(i, false);
    PaintTab(0, true);
    DrawPage();
}

// The common last step of Start, changeType, ChangePage and ResetPage, which set openType first.
// The chosen page is built anew on each call, and the order inside a branch matters:
// RefreshFoodInSearch walks the cells that InitPage1 has just put into foodRecipeList.
void FoodWrapper::DrawPage() {
    for (int i = 0; i < 3; ++i) Show(tabPages[i], i == openType);
    if (openType == 0) {
        InitPage1();
        RefreshFoodInSearch();
    } else if (openType == 1) {
        InitPage2();
        RefreshNewKitchenLinePrice();
    } else if (openType == 2) {
        InitPage3();
        RefreshFoodStorageCapacity();
    }
}

// Rebuilds the research grid for the category chosen in the frame, or category 1 without a frame.
// Matching foods are collected, sorted and given one cell each. Without a user the grid is still
// filled, with each food passed on as not researched.
void FoodWrapper::InitPage1() {
    ClearChildren(researchGrid.Get());
    // The handles go together with the cells they point to, so later refreshes walk just the new
    // ones.
    foodRecipeList.clear();
    auto user = UserLookup::Current();
    const int32_t category = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodFilterPage1 : 1;
    std::vector<std::shared_ptr<FoodConfig>> rows;
    const auto& foods = GameDesignHolder::Current().GetAllFoods();
    for (int i = 0; i < foods.Count(); ++i)
        if (const auto& f = foods.At(i).second; f && f->category == category) rows.push_back(f);
    // A stable sort keeps foods that Compare treats as equal in the order of the design table, so
    // their cells do not swap places from one rebuild to the next.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return FoodConfig::Compare(*a, *b) < 0; });
    for (const auto& f : rows) {
        // Foods tied to a city share the category but get no cell in this grid. ShowFoodDetail can
        // still describe one if it is selected.
        if (f->IsCitySpeical()) continue;
        auto* item = AddEntry<FoodItem>(foodItemTemplate, researchGrid.Get(), "food_" + std::to_string(f->id));
        // When no entry could be made the food is passed over, and foodRecipeList holds only cells
        // that were really added.
        if (!item) continue;
        foodRecipeList.emplace_back(item);
        item->Initialize(f, user && user->IsFoodResearched(f->id));
    }
    ScrollGridToTop(researchGrid.Get(), 15.0f);
    // This pass knows two colours, grey for locked and white for open. The highlight of the chosen
    // category comes from RefreshFliterColorPage1, which has to run after this pass for the
    // highlight to stay.
    for (size_t i = 0; i < lb_filtersPage1.size(); ++i) {
        const engine::Color c = CategoryLocked(static_cast<int32_t>(i) + 1) ? kGrey : engine::Color::White();
        SetColor(lb_filtersPage1[i].Get(), c);
        if (i < sp_filtersPage1.size()) SetColor(sp_filtersPage1[i].Get(), c);
    }
}

// The choice wins over the lock: the chosen category is highlighted even if CategoryLocked holds
// for it. Filters count from 0 and categories from 1, so a selected value of 2 colours the filter
// at index 1.
void FoodWrapper::RefreshFliterColorPage1() {
    const int32_t selected = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodFilterPage1 : 1;
    for (size_t i = 0; i < lb_filtersPage1.size(); ++i) {
        const int32_t category = static_cast<int32_t>(i) + 1;
        const engine::Color c = category == selected ? ToColor(GameConfig::selectedFilterColorCode)
                                                     : (CategoryLocked(category) ? kGrey : engine::Color::White());
        SetColor(lb_filtersPage1[i].Get(), c);
        if (i < sp_filtersPage1.size()) SetColor(sp_filtersPage1[i].Get(), c);
    }
}

// Brings the research banner and the cells up to date without rebuilding the grid. Only the food's
// name is written here; Update fills in the time left for as long as the banner shows.
void FoodWrapper::RefreshFoodInSearch() {
    Show(inResearchGroup2, false);
    auto user = UserLookup::Current();
    const int32_t id = user ? user->Company().newFoodId : 0;
    auto food = id > 0 ? GameDesignHolder::Current().GetFoodById(id) : nullptr;
    // The banner depends on the id alone. An id above 0 with no design row still shows it, with an
    // empty name.
    Show(inResearchGroup, id > 0);
    if (id > 0) SetText(lb_inResearch_itemName, food ? food->Name() : std::string());
    // A cell that has since been destroyed gives null from its handle and is skipped.
    for (auto& h : foodRecipeList)
        if (FoodItem* item = h.Get()) item->Refresh();
}

// Opens the detail panel for the food selected in the frame. A food ready for research shows its
// price; any other shows a warning label in that place, which tells why. If the food or the user
// is missing, nothing is touched and the panel stays as it was.
void FoodWrapper::ShowFoodDetail() {
    auto user = UserLookup::Current();
    const int32_t id = FoodFrame::Instance ? FoodFrame::Instance->selectedFoodId : 0;
    auto food = GameDesignHolder::Current().GetFoodById(id);
    if (!food || !user) return;
    // Hidden first because only the in-research branch below turns it on. Otherwise the countdown
    // of a food viewed earlier would stay on the panel of the next one.
    Show(detailInResearchGroup, false);
    if (auto* t = detailTween.Get()) {
        // Rewinding first makes the opening animation play from its start each time, also when the
        // panel is already open for another food.
        t->ResetToBeginning();
        t->PlayForward();
    }
    Show(detailGroup, true);
    Show(detailSelectGroup, false);
    Show(detailResearchGroup, true);
    engine::GameObject* price = price_research.Get() ? price_research->gameObject() : nullptr;
    if (user->IsFoodReady2Research(id)) {
        Show(price, true);
        if (auto* p = price_research.Get()) p->SetText(food->upgradeCost, 0, true);
        Show(lb_selectedWarning, false);
    } else {
        Show(price, false);
        Show(lb_selectedWarning, true);
        if (user->IsFoodResearched(id)) {
            SetText(lb_selectedWarning, Text("alreadyResearched"));
        } else if (user->IsResearchingFood(id)) {
            // The warning label is emptied here because the in-research group takes over. Showing
            // that group also makes Update start writing its countdown.
            SetText(lb_selectedWarning, "");
            Show(detailInResearchGroup, true);
        } else {
            SetText(lb_selectedWarning, Text("locked"));
        }
    }
    SetText(lb_selectedName, food->Name());
    SetText(lb_selectedDesc, food->Desc());
    SetText(lb_selectedCost,
            GameConfig::commonTextColorCode + ModelContext::Format(Text("initialSpeed"), {Decimal(food->produceTime)}));
    // An effect of 5 gives "+5" followed directly by the "service" text.
    SetText(lb_selectedEffect, std::string("+").append(std::to_string(food->effect)) + Text("service"));
    SetFoodIcon(sp_selectedIcon.Get(), id, 80);
    if (food->IsCitySpeical()) {
        auto city = GameDesignHolder::Current().GetCityById(food->effectCity);
        if (!city) return;
        SetText(lb_selectedAvailable, ModelContext::Format(Text("only4certainRoute"), {city->Name()}));
    } else {
        // Emptied on purpose, or the city line of a food viewed earlier would stay on the panel.
        SetText(lb_selectedAvailable, "");
    }
}

void FoodWrapper::CloseFoodDetail() { Show(detailGroup, false); }

// Rechecks the price tags of the open tab only, chosen by openType, and leaves the lists alone, so
// a change in cash does not rebuild cells or move the scroll position.
void FoodWrapper::OnCashChange() {
    if (openType == 0) {
        if (auto* p = price_research.Get()) p->CheckEnough();
    } else if (openType == 1) {
        RefreshNewKitchenLinePrice();
        // Lines that are gone, hidden or without an upgrade price are passed over. The tests stand
        // in that order so that each pointer is known to be valid before the next one is read
        // through it.
        for (auto& h : allKitchenLines)
            if (KitchenLineItem* k = h.Get(); k && Shown(k->gameObject()) && k->price_upgrade.Get())
                k->price_upgrade->CheckEnough();
        if (Shown(upgradePreviewGroup.Get()) && price_upgradePreview.Get()) price_upgradePreview->CheckEnough();
        RefreshNewKitchenLinePrice();
    } else if (openType == 2) {
        if (auto* p = price_upgradeFoodStorage.Get()) p->CheckEnough();
    }
}

// Keeps the countdowns running. The text is worked out only while a label that needs it is shown,
// and the banner and the detail panel get the same string, so the two cannot differ by a second.
void FoodWrapper::Update() {
    const bool bannerShown = Shown(inResearchGroup.Get());
    const bool detailShown = Shown(detailInResearchGroup.Get());
    if (bannerShown || detailShown) {
        const std::string left = Hms(ResearchSecondsLeft());
        if (bannerShown) SetText(lb_inResearch_timeLeft, left);
        if (detailShown) SetText(lb_selectedDetail_inResearch_timeLeft, left);
    }
    // The ternary hands Shown a null object when the label was not bound, instead of calling
    // gameObject() through an empty handle.
    if (openType == 1 && Shown(lb_speedUpProduction.Get() ? lb_speedUpProduction->gameObject() : nullptr)) {
        auto user = UserLookup::Current();
        // One label serves as both countdown and caption. It is rewritten on each update while
        // shown, so it returns to the caption by itself once the speed-up ends, with no event
        // needed.
        if (user && user->IsSpeedUpFoodProduction())
            SetText(lb_speedUpProduction, UIUtil::GetTimeStringV2(user->GetSpeedUpFoodProductionLeftTime()));
        else SetText(lb_speedUpProduction, Text("speedUpFoodProduction"));
    }
}
