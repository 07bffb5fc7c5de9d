#include "screens/main/ShopFrame.h"

#include "screens/main/FrameCommands.h"

#include "app/App.h"
#include "assets/StringResMgr.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/SysUtil.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "online/IAPMgr.h"
#include "online/ThinkingDataUtil.h"
#include "save/SaveLoadMgr.h"

namespace {
QuickParamMsg* Param(GUIMsg& m) { return dynamic_cast<QuickParamMsg*>(&m); }
IAPMgr* Purchases() {
    Game* g = App::Game();
    return g ? g->PurchaseMgr() : nullptr;
}
}  // namespace

ShopFrame::ShopFrame(int id) : GUIFrame(id) { Instance = this; }

ShopFrame::~ShopFrame() {
    if (Instance == this) Instance = nullptr;
}

void ShopFrame::OnActivated() {
    GUIFrame::OnActivated();
    Refresh();
}

void ShopFrame::Refresh() {
    ++refreshes;
    if (!Instance || !Instance->active) return;
    Instance->CallWapperFunction("RefreshTodyFreeMana", {});
    Instance->CallWapperFunction("RefreshItemPrice", {});
    if (Instance->bShowItemGroupAtStart) {
        Instance->CallWapperFunction("Scroll2ItemsGroup", {});
        Instance->bShowItemGroupAtStart = false;
    }
}

void ShopFrame::RefreshRedDot() {
    ++redDotRefreshes;
    if (Instance && Instance->active) Instance->CallWapperFunction("RefreshRedDot", {});
}

const FrameCommandTable<ShopFrame>& ShopFrame::Commands() {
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
        {"ShowHintMsg",
         [](ShopFrame& f, GUIMsg& m) {
             if (auto* q = Param(m)) f.ShowHintMsg(q->_int);
         }},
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

void ShopFrame::CloseMsg() {
    Game* g = App::Game();
    if (!g || !g->GUIFrameMgr()) return;
    g->GUIFrameMgr()->DeActive(id);
    const int st = g->GameStateMgr() ? g->GameStateMgr()->ActiveStateId() : 0;
    if (st == GameStateID::ST_BUILDING) g->GUIFrameMgr()->Active(GUIFrameID::MainUIFrame);
    else if (st == GameStateID::ST_MAP) g->GUIFrameMgr()->Active(GUIFrameID::CityDetailFrame);
}

void ShopFrame::Try2GetFreeDiamondMsg() {
    if (!tapGuard.Pass("Try2GetFreeDiamondMsg1")) return;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    auto& v = *u->viewUser;
    if (!v.bTodayFreeManaGot) {
        u->TryAddMana(GameConfig::manaGotFromAdv, GameConfig::ManaWay::mw_adv);
        UIUtil::ShowGetRewardVfx(2, GameConfig::manaGotFromAdv);
        v.bTodayFreeManaGot = true;
        u->RefreshResBar();
        CallWapperFunction("RefreshTodyFreeMana", {});
        SaveLoadMgr::SaveUserData(0);
        ++boughtThisRun.freeDiamonds;
        return;
    }
    if (v.timesLeftForAdv2Mana > 0 && u->CanPlayRewardAd("getDiamond")) {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("getDiamond");
        ++boughtThisRun.adverts;
        CallWapperFunction("RefreshTodyFreeMana", {});
    } else {
        UIUtil::ShowToast(
            StringResMgr::Current().GetMutiText(v.timesLeftForAdv2Mana > 0 ? "notRecover" : "timeUsedUp"));
    }
}

void ShopFrame::ClickShopItemMsg(int32_t type) {
    IAPMgr* iap = Purchases();
    const IAPMgr::ItemCostDiamond* e = iap ? iap->GetItemCostDiamond(type) : nullptr;
    auto u = CurrentUserDataSys();
    if (!e || !u || !u->viewUser) return;
    if (!tapGuard.Pass("ClickShopItemMsg")) return;
    if (!u->CheckEnoughMana(e->price)) return;
    u->CostMana(e->price);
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
    ++boughtThisRun.goods;
    CallWapperFunction("RefreshItemPrice", {});
    SaveLoadMgr::SaveUserData(0);
    ThinkingDataUtil::Track("shop_buy",
                            {{"itemType", type},
                             {"good_num", e->count},
                             {"good_price", e->price},
                             {"level", u->Company().Level()},
                             {"currentDay", u->viewUser->loginDayz}});
}

void ShopFrame::ClickShopDiamondMsg(const std::string& productId) {
    if (!tapGuard.Pass("ClickShopDiamondMsg")) return;
    if (IAPMgr* iap = Purchases()) {
        iap->Buy(productId);
        ++boughtThisRun.store;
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
    const int32_t amount = u->MoneyCountOfAdv() * e->type;
    u->TryAddMoney(amount, GameConfig::CoinWay::cw_diamond);
    ++boughtThisRun.cash;
    UIUtil::ShowGetRewardVfx(1, amount);
}

void ShopFrame::ShowHintMsg(int32_t type) {
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("diamondItemDesc_" + std::to_string(type)));
}
