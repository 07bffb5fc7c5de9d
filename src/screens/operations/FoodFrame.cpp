/*
 * Runs the logic of the food screen with its research, production and storage pages. GUI messages
 * arrive at Handle, which changes the user's data and then tells the view, by operation name, what
 * to redraw. Changes made elsewhere come in through OnChange and through the company events that
 * Active subscribes to and DeActive removes. Clicked foods, filters, kitchen lines and routes are
 * kept in members between messages, so a confirm message acts on what an earlier click stored.
 */
#include "screens/operations/FoodFrame.h"

#include "screens/ScreenNotices.h"
#include "gui/ScreenWatch.h"
#include "app/App.h"
#include "app/Game.h"
#include "design/FoodConfig.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectLevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "online/AdsMgr.h"
#include "screens/main/MainUIFrame.h"
#include "gui/FoodViewUtil.h"
#include "screens/routes/RouteDetailFrame.h"

#include <algorithm>

namespace {
// Both registering and unregistering use this table, and Handle compares the same strings. A name
// must be spelled alike in both places, odd spellings included, or its branch is not reached.
const char* const kMsgs[] = {"CloseFoodMsg",
                             "CloseFoodDetailMsg",
                             "ClickFoodItemMsg",
                             "TryResearchFoodMsg",
                             "SpeedUpResearchMsg",
                             "ClickResearchFilterMsg",
                             "ClickStorageFilterMsg",
                             "ClickFoodStorageItemMsg",
                             "CloseUpgradeFoodStorageMsg",
                             "TryUpgradeStorageMsg",
                             "TryAddMoreFoodStorageGridMsg",
                             "ClickKitchenLineMsg",
                             "Try2UpgradeKitchenLineMsg",
                             "CloseUpgradeKitchenLinePreviewMsg",
                             "ConfirmUpgradeKitchenLine",
                             "CloseReipes2ProduceDetailMsg",
                             "ConfirmReipes2ProduceDetailMsg",
                             "ClickFoodRecipe2ProduceItem",
                             "AddNewKitchenLineMsg",
                             "ClickRecipes2ProduceFilterMsg",
                             "HarvestAllMsg",
                             "ClickFoodInfoMsg",
                             "CloseFoodStorageMsg",
                             "AssignStorageMsg",
                             "HideAssignStorageMsg",
                             "ConfirmAssignStorageMsg",
                             "DiscardStorageMsg",
                             "ClickRouteItem4FoodStorage",
                             "ArrangeStorageMsg",
                             "ClickSpeedUpProductionMsg",
                             "CloseSpeedUpGroupMsg",
                             "ConfirmSpeedUpProductionMsg"};
using FoodView::Text;
}  // namespace

FoodFrame::FoodFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needResBarType = ENeedResBarType::eNotNeed;
    needBlurScene = false;
    isModal = false;
    Instance = this;
}

void FoodFrame::OnChange(const ChangeNotice& n) {
    // Notices are dropped while the screen is not shown.
    if (!ScreenShown(GUIFrameID::FoodFrame)) return;
    if (n.what == Change::FoodResearchSeen) {
        // The first dish researched leads on to producing it.
        Game* g = App::Instance() ? App::Game() : nullptr;
        NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
        // Value 1 marks the first dish, and a guide already done is not started again.
        if (guide && n.value == 1 && !guide->IsGuideDone(52004)) guide->ActiveGuides(52004);
        return;
    }
    FoodFrame* food = Instance;
    if (!food) return;
    switch (n.what) {
        case Change::FoodResearched: food->Refresh(); break;
        // The speed-up has taken effect, so its panel closes before the lines are redrawn.
        case Change::KitchenSpeedUp:
            food->CloseSpeedUpGroup();
            food->RefreshKitchenLines();
            break;
        case Change::KitchenLines: food->RefreshKitchenLines(); break;
        case Change::KitchenLineFood: food->RefreshKitchenLineFoodCount(n.id); break;
        default: break;
    }
}

// ShowPage may have run before the screen was shown, when it just stored the page, so the
// production state is reported here.
void FoodFrame::PreActive() { TellProductionShown(startPageIndex == 1); }

void FoodFrame::ShowPage(int32_t page) {
    startPageIndex = page;
    // Page 1 is the production page: ShowPage(1) reports true and ShowPage(2) reports false.
    // Before the screen is shown the index is kept for PreActive.
    if (ScreenShown(GUIFrameID::FoodFrame)) TellProductionShown(page == 1);
}

void FoodFrame::TellProductionShown(bool shown) {
    if (auto user = CurrentUserDataSys()) user->ShowKitchenProduction(shown);
}

FoodFrame::~FoodFrame() {
    // Another frame may have taken the place since, and it must stay reachable.
    if (Instance == this) Instance = nullptr;
}

void FoodFrame::Active() {
    GUIFrame::Active();
    if (auto user = CurrentUserDataSys()) {
        PBViewCompany& c = user->Company();
        // DeActive needs the returned tokens to remove these handlers. The lambdas hold `this`, so
        // a handler left subscribed would outlast the screen and call into a destroyed object.
        tokenStorage =
            c.OnFoodStorageChange.Add([this](int32_t food) { View("RefreshFoodStorage", engine::Variant(food)); });
        tokenProduce = c.OnFoodProduceOne.Add([this](int32_t line) { View("ShowFoodOnBelt", engine::Variant(line)); });
        tokenCash = c.OnCashChange.Add([this] { View("OnCashChange"); });
    }
    // Selections start afresh at each opening. For the recipe, -1 means none chosen, and the
    // confirm message tests for exactly that value.
    selectedFoodId = 0;
    selectedFoodRecipe2Produce = -1;
    selectedFoodFilterPage1 = 1;
    selectedFoodFilterPage3 = 0;
    selectedFoodStorege = -1;
}

void FoodFrame::OnActivated() {
    GUIFrame::OnActivated();
    ShowLowStorageNotice();
}

void FoodFrame::DeActive() {
    GUIFrame::DeActive();
    // Production counts as hidden once the screen closes, whichever page was open.
    TellProductionShown(false);
    if (auto user = CurrentUserDataSys()) {
        PBViewCompany& c = user->Company();
        c.OnFoodStorageChange.Remove(tokenStorage);
        c.OnFoodProduceOne.Remove(tokenProduce);
        c.OnCashChange.Remove(tokenCash);
    }
    // Cleared even without a user, so a later closing cannot reuse old tokens.
    tokenStorage = tokenProduce = tokenCash = 0;
    // Work done here can affect the screen still showing. The route detail comes first, and the
    // main screen's red dot is refreshed when no route detail is up.
    if (ScreenShown(GUIFrameID::RouteDetailFrame) && RouteDetailFrame::Instance)
        RouteDetailFrame::Instance->RefreshSelectedFood();
    else if (ScreenShown(GUIFrameID::MainUIFrame)) MainUIFrame::RefreshFoodProdctionRedDot();
}

void FoodFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterMsgTable(mgr, kMsgs, [this](const std::string& n, GUIMsg& msg) { Handle(n, msg); });
}

void FoodFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterMsgTable(mgr, kMsgs);
}

// Only an open screen's view is driven: a closed one would be made and shown.
void FoodFrame::View(const std::string& op, const engine::Variant& arg) {
    if (active) CallWapperFunction(op, arg);
}

// Runs when a research ends. The detail panel is closed as well, since the food it shows may be
// the one just researched.
void FoodFrame::Refresh() {
    View("InitPage1");
    View("RefreshFoodInSearch");
    View("CloseFoodDetail");
}
void FoodFrame::RefreshKitchenLineFoodCount(int32_t lineId) {
    View("RefreshKitchenLineFoodCount", engine::Variant(lineId));
}
void FoodFrame::RefreshKitchenLines() { View("RefreshKitchenLines"); }
// The same view operation opens and closes the panel, depending on its argument.
void FoodFrame::CloseSpeedUpGroup() { View("ShowSpeedUpGroup", engine::Variant(false)); }
void FoodFrame::OnHarvestDone() { View("OnHarvestDone"); }

void FoodFrame::DoHarvestByAd() {
    // Noted before Instance is looked up, so the harvest is recorded even when the screen does not
    // exist.
    ScreenWatch::Note("FoodFrame::harvestsByAd");
    // The line comes from a member, so it must be set before this is called.
    if (Instance) Instance->View("RefreshFood2Harvest", engine::Variant(Instance->kitchenLineId2Harvest));
}

// Handle calls this once the mana is paid. The user's data is changed first and needs no screen;
// redrawing follows if there is an Instance.
void FoodFrame::OnAdv2AddMoreFoodStorageGridCompeted() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    user->UpgradeFoodStorageGridDone();
    if (!Instance) return;
    Instance->View("InitPage3");
    Instance->View("RefreshUpgradeFoodStorage");
    // A toast does not go through View, so the test for an active screen is made here.
    if (Instance->active) UIUtil::ShowToast(Text("unlockDone"));
    Instance->View("HideUpgradeFoodStorage");
}

void FoodFrame::OnConfirmDiscardFood() {
    auto user = CurrentUserDataSys();
    // Runs after the dialog is confirmed, so the selection is checked again: 0 and -1 name no
    // stored food. The messages and redraws follow only if the data accepted the discard.
    if (!user || selectedFoodStorege <= 0 || !user->DiscardFoodStorage(selectedFoodStorege)) return;
    UIUtil::ShowToast(Text("hintFoodAlreadDiscard"));
    View("ClearFoodStorage", engine::Variant(selectedFoodStorege));
    View("HideStorageDetail");
}

// The variant paid with money: the user's data carries out the upgrade and reports whether it
// worked, and on false the view stays as it is.
void FoodFrame::TryAddMoreFoodStorageGrid() {
    auto user = CurrentUserDataSys();
    if (!user || !user->UpgradeFoodStorageGridByMoney()) return;
    UIUtil::ShowToast(Text("unlockDone"));
    View("InitPage3");
    View("RefreshUpgradeFoodStorage");
}

// Names the foods running low in an NPC dialog. The count is set to 0 after the dialog, so
// reopening the screen stays quiet until the count rises again.
void FoodFrame::ShowLowStorageNotice() {
    auto user = CurrentUserDataSys();
    if (!user || user->LowStorageFoodTypeCount() <= 0) return;
    const PBViewCompany& c = user->Company();
    std::vector<int32_t> low;
    for (const auto& g : c.foodStorage)
        if (g && g->unlocked && g->foodId > 0 && c.IsFoodLowStorage(g->foodId)) low.push_back(g->foodId);
    // The count can be out of date, because the names are gathered from the storage as it stands
    // now. With none found there is no dialog, and the count is left alone.
    if (low.empty()) return;
    // This code opens a colour that the "[-]" below closes, so the names are coloured and the
    // sentence after them is not.
    std::string text = GameConfig::speciaColorCodeInNPCDialog;
    bool first = true;
    for (int32_t id : low)
        if (auto f = GameDesignHolder::Current().GetFoodById(id)) {
            // A flag rather than an index, because an id without a design entry adds no name and
            // must not leave a stray comma behind.
            if (!first) text += ",";
            text += f->Name();
            first = false;
        }
    text += "[-]";
    text += kLowStorageSentence;
    UIUtil::ShowNPCDialog(text, 0, nullptr, 0, false);
    user->SetLowStorageFoodTypeCount(0);
}

// Acts on one message by its name and does nothing without a user or a game. The integer argument
// is 0 for a message that is not a QuickParamMsg; its meaning depends on the name, such as a food,
// a filter, a kitchen line or a route type.
void FoodFrame::Handle(const std::string& n, GUIMsg& msg) {
    auto* q = dynamic_cast<QuickParamMsg*>(&msg);
    const int32_t arg = q ? q->_int : 0;
    auto user = CurrentUserDataSys();
    Game* g = App::Game();
    if (!user || !g) return;
    const auto& design = GameDesignHolder::Current();
    if (n == "CloseFoodMsg") {
        g->GUIFrameMgr()->DeActive(id);
        MainUIFrame::Check2ShowAirDrop();
    } else if (n == "CloseFoodDetailMsg") {
        View("CloseFoodDetail");
    } else if (n == "ClickFoodItemMsg") {
        // Remembered for TryResearchFoodMsg, which does not read its own argument.
        selectedFoodId = arg;
        View("ShowFoodDetail");
    } else if (n == "TryResearchFoodMsg") {
        // The detail closes when the research really starts; the search display is refreshed
        // either way.
        if (user->IsFoodReady2Research(selectedFoodId) && user->StartResearchFood(selectedFoodId))
            View("CloseFoodDetail");
        View("RefreshFoodInSearch");
    } else if (n == "SpeedUpResearchMsg") {
        user->ShowSpeedUpDlg(2);
    } else if (n == "ClickResearchFilterMsg") {
        // Filter 3 looks up level 1 of object 15003. A filter without such an entry has no level
        // requirement.
        auto row = design.GetObjectLevelConfig(15000 + arg, 1);
        const int32_t level = user->Company().Level();
        // If the filter needs level 5 and the company is at 3, the toast shows both numbers and
        // the old filter stays selected.
        if (row && static_cast<int32_t>(row->requiredMainLv) > level) {
            UIUtil::ShowToast(ModelContext::Format(
                Text("needLevel"), {std::to_string(static_cast<int32_t>(row->requiredMainLv)), std::to_string(level)}));
            return;
        }
        selectedFoodFilterPage1 = arg;
        View("InitPage1");
        View("RefreshFliterColorPage1");
    } else if (n == "ClickStorageFilterMsg") {
        selectedFoodFilterPage3 = arg;
        View("InitPage3");
        View("RefreshFliterColorPage3");
    } else if (n == "ClickFoodStorageItemMsg") {
        selectedFoodStorege = arg;
        // Argument 0 is no food but the way to the upgrade panel; other values open the detail of
        // that food.
        if (arg == 0) View("ShowUpgradeFoodStorage");
        else View("ShowStorageDetail", engine::Variant(arg));
    } else if (n == "CloseFoodStorageMsg") {
        View("HideStorageDetail");
    } else if (n == "CloseUpgradeFoodStorageMsg") {
        View("HideUpgradeFoodStorage");
    } else if (n == "TryUpgradeStorageMsg") {
        // A refused upgrade leaves the view untouched.
        if (!user->UpgradeFoodStorageCapacity()) return;
        UIUtil::ShowToast(Text("upgradeDone"));
        View("RefreshUpgradeFoodStorage");
        View("RefreshFoodStorageCapacity");
    } else if (n == "TryAddMoreFoodStorageGridMsg") {
        // An upgrade exists if the next level has a design entry: at grid level 4 this looks for
        // level 5.
        if (!design.GetObjectLevelConfig(14004, user->Company().foodStorageGridLevel + 1)) {
            UIUtil::ShowToast(Text("getHighestLevel"));
            return;
        }
        // There are two ways to pay: a reward ad when purchases are off, mana when they are on.
        // The ad branch merely starts the ad and unlocks nothing itself.
        if (!g->bIAPEnabled) {
            if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("foodStorageGrid");
        } else if (user->CheckEnoughMana(GameConfig::manaCostForStorageGrid)) {
            user->CostMana(GameConfig::manaCostForStorageGrid);
            OnAdv2AddMoreFoodStorageGridCompeted();
        }
    } else if (n == "ClickKitchenLineMsg") {
        // The line is kept for the confirm message, and the recipe list opens at filter 1 whatever
        // was chosen last time.
        kitchenLineId2ChooseFoodRecipe2Produce = arg;
        selectedFoodRecipe2ProduceFilter = 1;
        View("ShowAvailableRecipe2Produce", engine::Variant(1));
        View("RefreshFilterAvailableRecipe2Produce");
    } else if (n == "ClickRecipes2ProduceFilterMsg") {
        selectedFoodRecipe2ProduceFilter = arg;
        View("ShowAvailableRecipe2Produce", engine::Variant(arg));
        View("RefreshFilterAvailableRecipe2Produce");
    } else if (n == "ClickFoodRecipe2ProduceItem") {
        selectedFoodRecipe2Produce = arg;
    } else if (n == "ConfirmReipes2ProduceDetailMsg") {
        // The value set by Active and by closing the list, meaning that no recipe has been clicked
        // since.
        if (selectedFoodRecipe2Produce == -1) {
            UIUtil::ShowToast(Text("chooseFoodFirst"));
            return;
        }
        // Without storage room for the food the line is not changed, yet the list still closes.
        if (user->Company().CheckEnoughFoodStorageGrid(selectedFoodRecipe2Produce))
            View("RefreshFood2Produce", engine::Variant(kitchenLineId2ChooseFoodRecipe2Produce));
        selectedFoodRecipe2ProduceFilter = -1;
        View("HideAvailableRecipe2Produce");
    } else if (n == "CloseReipes2ProduceDetailMsg") {
        selectedFoodRecipe2ProduceFilter = -1;
        // Cancelling forgets the recipe too, so a later confirm asks for a choice first.
        selectedFoodRecipe2Produce = -1;
        View("HideAvailableRecipe2Produce");
    } else if (n == "Try2UpgradeKitchenLineMsg") {
        // Kept until ConfirmUpgradeKitchenLine, which takes the line from here and leaves the
        // upgrade itself to the view.
        kitchenLineId2Upgrade = arg;
        View("ShowKitchenLineUpgradePreview");
    } else if (n == "ConfirmUpgradeKitchenLine") {
        View("UpgradeKitchenLine", engine::Variant(kitchenLineId2Upgrade));
    } else if (n == "CloseUpgradeKitchenLinePreviewMsg") {
        View("CloseKitchenLineUpgradePreview");
    } else if (n == "AddNewKitchenLineMsg") {
        // With 2 lines this looks for level 3 of object 14003; no entry means no further line can
        // be added.
        if (!design.GetObjectLevelConfig(14003, user->KitchenLineCount() + 1)) {
            UIUtil::ShowToast(Text("getHighestLevel"));
            return;
        }
        if (!user->AddKitchenLine(0, true)) return;
        UIUtil::ShowToast(Text("addSuccess"));
        View("InitPage2");
        View("RefreshNewKitchenLinePrice");
    } else if (n == "HarvestAllMsg") {
        View("HarvestAll");
    } else if (n == "ClickFoodInfoMsg") {
        UIUtil::ShowNPCDialog(1104, 0, nullptr, 0, true);
    } else if (n == "AssignStorageMsg") {
        // Ticks from an earlier assignment must not carry over into this one.
        route2UseStorageList.clear();
        View("ShowStorageAssign");
    } else if (n == "HideAssignStorageMsg") {
        View("HideStorageAssign");
    } else if (n == "ClickRouteItem4FoodStorage") {
        // The message's flag tells a tick from an untick. Unticking a route that is not in the
        // list changes nothing.
        if (q && q->_bool) {
            route2UseStorageList.push_back(arg);
        } else if (auto it = std::find(route2UseStorageList.begin(), route2UseStorageList.end(), arg);
                   it != route2UseStorageList.end()) {
            route2UseStorageList.erase(it);
        }
    } else if (n == "ConfirmAssignStorageMsg") {
        ConfirmAssignStorage();
    } else if (n == "DiscardStorageMsg") {
        // Nothing is discarded yet; that waits for the dialog's callback. A food without a design
        // entry is shown with an empty name.
        auto food = design.GetFoodById(selectedFoodStorege);
        UIUtil::ShowCommonDialog(ModelContext::Format(Text("confirmDiscard"), {food ? food->Name() : std::string()}),
                                 [this] { OnConfirmDiscardFood(); });
    } else if (n == "ArrangeStorageMsg") {
        // Redrawn only when the user's data reports that the rearranging took place.
        if (user->RearrangeFoodStorage()) View("InitPage3");
    } else if (n == "ClickSpeedUpProductionMsg") {
        // The panel is not offered while a speed-up is already running.
        if (!user->IsSpeedUpFoodProduction()) View("ShowSpeedUpGroup", engine::Variant(true));
    } else if (n == "CloseSpeedUpGroupMsg") {
        View("ShowSpeedUpGroup", engine::Variant(false));
    } else if (n == "ConfirmSpeedUpProductionMsg") {
        // The panel stays open here; OnChange closes it when the KitchenSpeedUp notice arrives.
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("SpeedUpFoodProduction");
    }
}

void FoodFrame::ConfirmAssignStorage() {
    // Closed before the checks, so the panel goes away even when there is nothing to assign.
    View("HideStorageAssign");
    auto user = CurrentUserDataSys();
    if (!user || route2UseStorageList.empty()) return;
    auto food = GameDesignHolder::Current().GetFoodById(selectedFoodStorege);
    if (!food) return;
    // Categories count from 1 and slots from 0, so a food of category 2 goes into slot 1.
    const int32_t slot = food->category - 1;
    for (const auto& r : user->Company().allRoutes) {
        if (!r) continue;
        // Routes are matched by type. With 3 and 5 ticked, those two get the food; route 7 has its
        // slot emptied if it holds this same food and keeps any other. The slot's range is tested
        // before the slot is read.
        if (std::find(route2UseStorageList.begin(), route2UseStorageList.end(), r->type) != route2UseStorageList.end())
            r->AssignFood(slot, food->id);
        else if (slot >= 0 && slot < PBRoute::kFoodSlots && r->GetAssignedFoodType(slot) == food->id)
            r->AssignFood(slot, 0);
    }
    UIUtil::ShowToast(Text("hintFoodAlreadAssigned"));
    View("RefreshRoutesUseFoodStorage");
}
