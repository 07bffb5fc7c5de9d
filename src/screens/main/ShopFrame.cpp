/*
 * Runs the shop: it turns messages from the view into diamond spending, store purchases, adverts
 * and crew hiring. Commands() maps each message name to a method; the methods check the user, the
 * product and the tap guard, change the model, and then call functions of the view by name to
 * redraw it. Some flows span two steps and keep their state in the frame: currentPack2Show holds
 * the pack between its detail view and the confirmation, and the recruit fields carry the choice
 * from the advert request to the hiring.
 */
#include "screens/main/ShopFrame.h"

#include "gui/ScreenWatch.h"
#include "screens/main/FrameCommands.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "gui/GameStates.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/LocalizationLabels.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "model/Reward.h"
#include "online/AttributionUtil.h"
#include "online/IAPMgr.h"
#include "online/JavaBridge.h"
#include "online/ThinkingDataUtil.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/Prefs.h"

namespace {
// Gives nullptr for a message of another kind; the commands that need a parameter then do nothing.
QuickParamMsg* Param(GUIMsg& m) { return dynamic_cast<QuickParamMsg*>(&m); }
IAPMgr* Purchases() {
    Game* g = App::Game();
    return g ? g->PurchaseMgr() : nullptr;
}
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
// Today's advert recruits left for a quality; none for an unknown quality.
int32_t RecruitsLeft(const PBViewUser& v, int32_t quality) {
    switch (quality) {
        case 0: return v.timeslLeftForAdv2Recruit0;
        case 1: return v.timeslLeftForAdv2Recruit1;
        case 2: return v.timeslLeftForAdv2Recruit2;
        default: return 0;
    }
}
constexpr int32_t kCrewProductId = 7020;
// The same number as RewardItemInList::kVip; the two have to change together.
constexpr int32_t kVipReward = 98;
constexpr int32_t kAdvertsForElite = 5;
}  // namespace

ShopFrame::ShopFrame(int id) : GUIFrame(id) { Instance = this; }

ShopFrame::~ShopFrame() {
    if (Instance == this) Instance = nullptr;
}

void ShopFrame::Active() {
    GUIFrame::Active();
    // Each list is filled while it is empty, so opening the shop again adds no duplicates. Without
    // a purchase manager the lists stay as they are and the next opening tries again.
    if (IAPMgr* iap = Purchases()) {
        // Built once the catalogue is in; the catalogue does not change during a run.
        if (diamondItems.empty())
            for (const auto& p : iap->items)
                if (p && p->bOnlyDiamond) diamondItems.push_back(p);
        // Time-limited and newbie products are kept out of the packs.
        if (packItems.empty())
            for (const auto& p : iap->items)
                if (p && !p->bOnlyDiamond && !p->bTimeLimit && !p->bNewbie) packItems.push_back(p);
        crewItem = iap->GetPurchaseItemByItemId(kCrewProductId);
    }
    auto& prefs = engine::Prefs::Current();
    const int32_t n = prefs.GetInt("today_openshop_times", 0) + 1;
    prefs.SetInt("today_openshop_times", n);
    // The second to the sixth counted opening each report an event of their own, the third as
    // "open_shop_3"; the first and those after the sixth report nothing.
    if (n >= 2 && n <= 6) {
        const std::string name = "open_shop_" + std::to_string(n);
        AttributionUtil::SendEvent(name);
        JavaBridge::Send("fbEvt", {{"event", name}});
    }
}

// The view is redrawn here, after the base class has done its part of the activation.
void ShopFrame::OnActivated() {
    GUIFrame::OnActivated();
    Refresh();
}

// Works on Instance, whichever frame it is called for, and does nothing while the shop is closed.
void ShopFrame::Refresh() {
    if (!Instance || !Instance->active) return;
    Instance->CallWapperFunction("RefreshTodyFreeMana", {});
    Instance->CallWapperFunction("RefreshItemPrice", {});
    // The request to scroll is used up by the first refresh, so later ones leave the player's
    // scroll position alone.
    if (Instance->bShowItemGroupAtStart) {
        Instance->CallWapperFunction("Scroll2ItemsGroup", {});
        Instance->bShowItemGroupAtStart = false;
    }
}

void ShopFrame::RefreshRedDot() {
    if (Instance && Instance->active) Instance->CallWapperFunction("RefreshRedDot", {});
}

const FrameCommandTable<ShopFrame>& ShopFrame::Commands() {
    // One table for all frames: the lambdas capture nothing and get the frame as an argument.
    // Registering and unregistering both read it, so a new command is one new entry here. The
    // parameter's field differs: store products come as a _string, types, indexes and ids as an
    // _int.
    static const FrameCommandTable<ShopFrame> table = {
        {"CloseShopMsg", [](ShopFrame& f, GUIMsg&) { f.CloseMsg(); }},
        {"Try2GetFreeDiamondMsg1", [](ShopFrame& f, GUIMsg&) { f.Try2GetFreeDiamondMsg(); }},
        {"ClickShopItemMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ClickShopItemMsg(q->_int);
         }},
        {"ClickShopDiamondMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ClickShopDiamondMsg(q->_string);
         }},
        {"ClickMoneyItemMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ClickMoneyItemMsg(q->_int);
         }},
        {"ClickShopPackItemMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ClickShopPackMsg(q->_string);
         }},
        {"ConfirmBuyPackMsg", [](ShopFrame& f, GUIMsg&) { f.ConfirmBuyPackMsg(); }},
        {"HideyPackDetailMsg", [](ShopFrame& f, GUIMsg&) { f.HideyPackDetailMsg(); }},
        {"ShowHintMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ShowHintMsg(q->_int);
         }},
        {"Try2GetResumeMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.Try2GetResumeMsg(q->_int);
         }},
        {"CloseRecruitMsg", [](ShopFrame& f, GUIMsg&) { f.CloseRecruitMsg(); }},
        {"HireStaffMsg", [](ShopFrame& f, GUIMsg&) { f.HireStaffMsg(); }},
        {"ClickPeopleMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ClickPeopleMsg(q->_int);
         }},
        {"HidePeopleMsg", [](ShopFrame& f, GUIMsg&) { f.HidePeopleMsg(); }},
    };
    return table;
}

void ShopFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterFrameCommands(*this, mgr, Commands());
}

void ShopFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterFrameCommands(*this, mgr, Commands());
}

// After closing, the screen that belongs to the game state comes back: the main screen for the
// building, the city screen for the map. In other states the shop just closes.
void ShopFrame::CloseMsg() {
    Game* g = App::Game();
    if (!g || !g->GUIFrameMgr()) return;
    g->GUIFrameMgr()->DeActive(id);
    const int st = GameStates::Get().ActiveStateId();
    if (st == GameStateID::ST_BUILDING) g->GUIFrameMgr()->Active(GUIFrameID::MainUIFrame);
    else if (st == GameStateID::ST_MAP) g->GUIFrameMgr()->Active(GUIFrameID::CityDetailFrame);
}

void ShopFrame::Try2GetFreeDiamondMsg() {
    if (!tapGuard.Pass("Try2GetFreeDiamondMsg1")) return;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    // The free diamonds go first; an advert is considered once today's are not available.
    if (TakeTodayFreeMana(*u, *this)) return;
    if (CanPlayDiamondAdvert(*u)) {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("getDiamond");
        ++boughtThisRun->adverts;
        CallWapperFunction("RefreshTodyFreeMana", {});
    }
}

// Takes the screen as an argument so that the one that asked gets redrawn. False means nothing was
// granted and nothing was changed here; on success the grant is saved at once.
bool ShopFrame::TakeTodayFreeMana(DataSysUser& u, GUIFrame& screen) {
    if (!u.TakeTodayFreeMana()) return false;
    UIUtil::ShowGetRewardVfx(2, GameConfig::manaGotFromAdv);
    u.RefreshResBar();
    screen.CallWapperFunction("RefreshTodyFreeMana", {});
    SaveLoadMgr::SaveUserData(0);
    ++boughtThisRun->freeDiamonds;
    return true;
}

// Needs u.viewUser to be set. A refusal also shows the player a toast: "notRecover" when tries are
// left but no advert can play, "timeUsedUp" when none are left.
bool ShopFrame::CanPlayDiamondAdvert(const DataSysUser& u) {
    const int32_t left = u.viewUser->timesLeftForAdv2Mana;
    if (left > 0 && u.CanPlayRewardAd("getDiamond")) return true;
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText(left > 0 ? "notRecover" : "timeUsedUp"));
    return false;
}

void ShopFrame::ClickShopItemMsg(int32_t type) {
    IAPMgr* iap = Purchases();
    const IAPMgr::ItemCostDiamond* e = iap ? iap->GetItemCostDiamond(type) : nullptr;
    auto u = CurrentUserDataSys();
    if (!e || !u || !u->viewUser) return;
    // Asked after the lookups, so a tap on an unknown item does not count for the guard.
    if (!tapGuard.Pass("ClickShopItemMsg")) return;
    // The order matters: the balance is checked, the price taken, and the goods added after that.
    if (!u->CheckEnoughMana(e->price)) return;
    u->CostMana(e->price);
    // Selects the notification; 0 means that none is shown.
    int kind = 0;
    switch (type) {
        case IAPMgr::trainBook1:
            u->AddTrainBook(e->count, 1);
            kind = 4;
            break;
        case IAPMgr::trainBook2:
            u->AddTrainBook(e->count, 2);
            kind = 5;
            break;
        case IAPMgr::steminaDrink:
            u->AddSteminaDrink(e->count);
            kind = 6;
            break;
        case IAPMgr::dice:
            u->IncreaseEnergy(e->count, false);
            kind = 7;
            break;
        case IAPMgr::remoteDice:
            u->ChangeRemoteDice(e->count);
            kind = 8;
            break;
        case IAPMgr::saveTimeCard:
            u->GetSaveTimeCard();
            kind = 10;
            break;
        default: break;
    }
    if (kind) UIUtil::ShowUnlockNotification(kind, e->count);
    ++boughtThisRun->goods;
    CallWapperFunction("RefreshItemPrice", {});
    // Saved after both the payment and the goods, so the stored state holds the two together.
    SaveLoadMgr::SaveUserData(0);
    ThinkingDataUtil::Track("shop_buy",
                            {{"itemType", type},
                             {"good_num", e->count},
                             {"good_price", e->price},
                             {"level", u->Company().Level()},
                             {"currentDay", u->viewUser->loginDayz}});
}

// Hands the product to the purchase manager; no diamonds are added here. The counter records
// requests.
void ShopFrame::ClickShopDiamondMsg(const std::string& productId) {
    if (!tapGuard.Pass("ClickShopDiamondMsg")) return;
    if (IAPMgr* iap = Purchases()) {
        iap->Buy(productId);
        ++boughtThisRun->store;
    }
}

void ShopFrame::ClickMoneyItemMsg(int32_t index) {
    IAPMgr* iap = Purchases();
    const IAPMgr::ItemCostDiamond* e = iap ? iap->GetMoneyItem(index) : nullptr;
    auto u = CurrentUserDataSys();
    if (!e || !u || !u->viewUser) return;
    if (!tapGuard.Pass("ClickMoneyItemMsg")) return;
    if (!u->CheckEnoughMana(e->price)) return;
    u->CostMana(e->price);
    // The offer's type serves as a multiplier: if an advert is worth 200, type 3 pays 600. The
    // amount is worked out once, so the money added and the effect shown agree.
    const int32_t amount = u->MoneyCountOfAdv() * e->type;
    u->TryAddMoney(amount, GameConfig::CoinWay::cw_diamond);
    ++boughtThisRun->cash;
    UIUtil::ShowGetRewardVfx(1, amount);
}

// The type completes the text key, so type 4 looks up "diamondItemDesc_4".
void ShopFrame::ShowHintMsg(int32_t type) {
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("diamondItemDesc_" + std::to_string(type)));
}

// The content of the product decides the way: several rewards open the detail view in mode 1, a
// single VIP reward opens it in mode 2, and any other single reward is bought at once. A product
// without rewards does nothing.
void ShopFrame::ClickShopPackMsg(const std::string& productId) {
    IAPMgr* iap = Purchases();
    Product p = iap ? iap->GetPurchaseInfo(productId) : nullptr;
    if (!p) {
        UIUtil::ShowToast(Text("hintIvalidItem"));
        return;
    }
    auto u = CurrentUserDataSys();
    // A once-only product that was already bought is refused, except for iapItem_9, which may go
    // on.
    if (p->bOnlyOnce && u && u->viewUser && u->viewUser->GetPurchaseItemBoughtTimes(productId) > 0 &&
        p->itemName != "iapItem_9") {
        UIUtil::ShowToast(Text("hintAlreadyGot"));
        return;
    }
    if (p->items.size() > 1) {
        // Remembered before the detail view opens, because ConfirmBuyPackMsg buys whatever is held
        // here.
        currentPack2Show = p;
        CallWapperFunction("ShowPackDetail", engine::Variant(1));
    } else if (p->items.size() == 1 && p->items[0] && p->items[0]->rewardType == kVipReward) {
        currentPack2Show = p;
        CallWapperFunction("ShowPackDetail", engine::Variant(2));
    } else if (p->items.size() == 1) {
        if (!tapGuard.Pass("ClickShopPackItemMsg")) return;
        iap->Buy(productId);
        ++boughtThisRun->packs;
    }
}

void ShopFrame::ConfirmBuyPackMsg() {
    if (!currentPack2Show) return;
    if (!tapGuard.Pass("ConfirmBuyPackMsg")) return;
    auto u = CurrentUserDataSys();
    // Ownership is checked again, since the purchase count may have changed while the detail view
    // was open.
    const bool owned = u && u->viewUser && u->viewUser->GetPurchaseItemBoughtTimes(currentPack2Show->productId) > 0;
    if (currentPack2Show->bOnlyOnce && owned) {
        UIUtil::ShowToast(Text("hintAlreadyGot"));
    } else if (IAPMgr* iap = Purchases()) {
        iap->Buy(currentPack2Show->productId);
        ++boughtThisRun->packs;
    }
    // Closes the detail view after a purchase request as well as after a refusal; a tap stopped by
    // the guard returns earlier and leaves it open.
    CallWapperFunction("HidePackDetail", {});
}

void ShopFrame::HideyPackDetailMsg() { CallWapperFunction("HidePackDetail", {}); }

void ShopFrame::BuyCrew(int32_t peopleId) {
    auto u = CurrentUserDataSys();
    if (!u) return;
    if (u->IsEmployeeAlreadyRecruited(peopleId)) {
        UIUtil::ShowToast(Text("commersialUI4"));
        return;
    }
    IAPMgr* iap = Purchases();
    // crewItem is looked up in Active, so the shop must have been opened with a purchase manager
    // before crew can be bought.
    if (!iap || !crewItem || !tapGuard.Pass("BuyCrew")) return;
    // One store product stands for every crew member, so the person chosen is noted here before
    // the purchase starts.
    currentCrew2Buy = peopleId;
    iap->Buy(crewItem->productId);
    ++boughtThisRun->crew;
}

void ShopFrame::Try2GetResumeMsg(int32_t quality) {
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    const auto& v = *u->viewUser;
    // Quality and type are kept in the frame because OnAdv2RecruitDone needs them when the advert
    // is over.
    recruitStaffQuality = quality;
    recruitStaffType = SysUtil::Dice(50) ? 0 : 1;
    // The top quality asks for five adverts today: after three, the toast names the two still to
    // go.
    if (quality == 2 && v.advTimesToday < kAdvertsForElite) {
        UIUtil::ShowToast(
            LocalizationLabels::Format("adv2EliteResumeCondition", std::to_string(kAdvertsForElite - v.advTimesToday)));
        return;
    }
    // If the drawn type has no candidate left, the other is taken: 1 - 0 gives 1 and 1 - 1 gives
    // 0. The same question below then fails only if neither type has one.
    if (!u->CanGetNewEmployee(recruitStaffType, quality)) recruitStaffType = 1 - recruitStaffType;
    if (RecruitsLeft(v, quality) < 1) {
        UIUtil::ShowToast(Text("timeUsedUp"));
        return;
    }
    if (u->CanGetNewEmployee(recruitStaffType, quality)) {
        if (!tapGuard.Pass("Try2GetResumeMsg")) return;
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recruit");
    } else {
        UIUtil::ShowNPCDialog(Text("noMoreResume"), 0, nullptr);
    }
}

void ShopFrame::OnAdv2RecruitDone() {
    ScreenWatch::Note("ShopFrame::adv2RecruitDone");
    ShopFrame* f = Instance;
    auto u = CurrentUserDataSys();
    // The shop may be gone by the time the advert ends, so the frame is looked up anew and may be
    // null.
    if (!f || !u || !u->viewUser) return;
    auto person = u->TryRecruit(f->recruitStaffType, f->recruitStaffQuality, true, false);
    if (!person) return;
    // Drawing somebody already recruited does not use up one of today's advert recruits.
    if (!u->IsEmployeeAlreadyRecruited(person->id)) u->UseAdvertRecruit(f->recruitStaffQuality);
    // Holds the person until HireStaffMsg or a confirmed CloseRecruitMsg settles it; 0 means
    // nobody is waiting.
    f->recruitResultPeopleId = person->id;
    f->CallWapperFunction("ShowRecruitProgress", {});
    f->CallWapperFunction("RefreshResumeTimes", {});
    f->CallWapperFunction("RefreshRedDot", {});
}

void ShopFrame::HireStaffMsg() {
    auto u = CurrentUserDataSys();
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(recruitResultPeopleId);
    // The guard stands last, so it is asked only when there is a recruit to settle.
    if (!u || recruitResultPeopleId == 0 || !cfg || !tapGuard.Pass("HireStaffMsg")) return;
    const int32_t id = recruitResultPeopleId;
    // Whatever follows, this recruit is settled: a second tap must not pay twice.
    recruitResultPeopleId = 0;
    // A person already employed goes through the duplicate handling and is not added a second
    // time; the result is saved and the recruit view closed either way.
    if (u->GetEmployeeByPeopleId(id)) {
        u->OnFindDuplicatedEmployee(recruitStaffQuality, recruitStaffType);
        SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
        CallWapperFunction("CloseRecruit", {});
        return;
    }
    u->AddNewEmployee(id);
    SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
    UIUtil::ShowToast(Text("employDone"));
    CallWapperFunction("CloseRecruit", {});
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_buyItem", false, 1.0f, false);
    // The greeting is optional: without a line for this type of person no dialog appears.
    if (auto line = GameDesignHolder::Current().GetRandomNPCDialog(cfg->type, 1))
        UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), cfg->id, nullptr);
}

void ShopFrame::CloseRecruitMsg() {
    // The callback runs later, so it goes through Instance and not through a captured frame, which
    // could have been destroyed by then.
    UIUtil::ShowCommonDialog(Text("hint_giveup"), [] {
        if (!Instance) return;
        Instance->recruitResultPeopleId = 0;
        Instance->CallWapperFunction("CloseRecruit", {});
    });
}

// The person's id goes to the view as the argument; the frame keeps nothing.
void ShopFrame::ClickPeopleMsg(int32_t peopleId) { CallWapperFunction("ShowPeopleDetail", engine::Variant(peopleId)); }

void ShopFrame::HidePeopleMsg() { CallWapperFunction("HidePeopleDetail", {}); }
