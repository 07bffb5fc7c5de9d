/*
 * Drives the diamond shop window: it gathers the products sold for diamonds alone, and turns the
 * view's messages into a close, a free diamond or advert request, or a store purchase. Active
 * fills the product list, then OnActivated has the view draw it through Refresh. Taps arrive
 * through the Commands table, and the free diamond rules are borrowed from ShopFrame, so both
 * shops answer alike.
 */
#include "screens/main/ShopManaFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/AdsMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/main/FrameCommands.h"
#include "screens/main/ShopFrame.h"

ShopManaFrame::ShopManaFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    Instance = this;
}

ShopManaFrame::~ShopManaFrame() {
    // A newer frame may already have taken Instance over, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void ShopManaFrame::Active() {
    GUIFrame::Active();
    Game* g = App::Game();
    // The empty check keeps a second opening from adding the same products twice, and lets a later
    // opening try again when none were found before.
    if (IAPMgr* iap = g ? g->PurchaseMgr() : nullptr; iap && diamondItems.empty())
        for (const auto& p : iap->items)
            if (p && p->bOnlyDiamond) diamondItems.push_back(p);
}

void ShopManaFrame::OnActivated() {
    GUIFrame::OnActivated();
    Refresh();
}

void ShopManaFrame::Refresh() {
    // Being static, this can be called from anywhere: with no frame, or a closed one, it does
    // nothing.
    if (Instance && Instance->active) Instance->CallWapperFunction("RefreshItemPrice", {});
}

const FrameCommandTable<ShopManaFrame>& ShopManaFrame::Commands() {
    // Built once and used for both registering and unregistering, so the two work from the same
    // names.
    static const FrameCommandTable<ShopManaFrame> table = {
        {"CloseShopMsg", [](ShopManaFrame& f, GUIMsg&) { f.CloseMsg(); }},
        {"Try2GetFreeDiamondMsg1", [](ShopManaFrame& f, GUIMsg&) { f.Try2GetFreeDiamondMsg(); }},
        {"ClickShopDiamondMsg",
         [](ShopManaFrame& f, GUIMsg& m) {
             if (auto* q = dynamic_cast<QuickParamMsg*>(&m)) f.ClickShopDiamondMsg(q->_string);
         }},
    };
    return table;
}

void ShopManaFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterFrameCommands(*this, mgr, Commands());
}

void ShopManaFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterFrameCommands(*this, mgr, Commands());
}

void ShopManaFrame::CloseMsg() {
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

void ShopManaFrame::Try2GetFreeDiamondMsg() {
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser || !tapGuard.Pass("Try2GetFreeDiamondMsg1")) return;
    // The order matters: a successful daily grant ends the tap here, so the advert check, which
    // may show a refusal toast, runs when there was nothing free to take.
    if (ShopFrame::TakeTodayFreeMana(*u, *this) || !ShopFrame::CanPlayDiamondAdvert(*u)) return;
    Game* g = App::Game();
    ++ShopFrame::boughtThisRun->adverts;
    // With advert skipping bought the diamonds come at once, without an advert watched.
    if (g && g->SkipAdv()) u->OnAdv2ManaCompleted();
    else if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("getDiamond");
}

void ShopManaFrame::ClickShopDiamondMsg(const std::string& productId) {
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    if (!iap || !tapGuard.Pass("ClickShopDiamondMsg")) return;
    iap->Buy(productId);
    ++ShopFrame::boughtThisRun->store;
}
