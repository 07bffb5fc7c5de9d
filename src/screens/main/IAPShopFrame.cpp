/*
 * Runs the purchase shop from opening to closing: it prepares the store or an advert, passes taps
 * on to the store or the view, and hands out the diamonds earned by adverts. `startPageIndex` is
 * read in `Active` and reset in `DeActive`, so a caller must set it before each opening that needs
 * it. `bBuyAnything` spans the same period and decides whether closing sends a further message.
 */
#include "screens/main/IAPShopFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/GUIFrameMgr.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "online/AdsMgr.h"
#include "online/IAPMgr.h"
#include "screens/main/FrameCommands.h"
#include "screens/main/MainUIFrame.h"

namespace {
IAPMgr* Purchases() {
    Game* g = App::Game();
    return g ? g->PurchaseMgr() : nullptr;
}
bool PurchasesEnabled() {
    Game* g = App::Game();
    return g && g->IsIAPEnabled();
}
// Used both for the grant and for the report after it, so the two amounts agree as long as the
// purchase setting does not change in between.
int32_t AdvertDiamonds() { return PurchasesEnabled() ? GameConfig::manaGotFromAdvIAP : GameConfig::manaGotFromAdv; }
}  // namespace

IAPShopFrame::IAPShopFrame(int id) : GUIFrame(id) {
    needResBarType = ENeedResBarType::eNeed;
    // The first frame built keeps the place; a second one does not take it over.
    if (!instance) instance = this;
}

IAPShopFrame::~IAPShopFrame() {
    if (instance == this) instance = nullptr;
}

void IAPShopFrame::Active() {
    GUIFrame::Active();
    bBuyAnything = false;
    MainUIFrame::ShowTaskBar();
    // Page 1 only preloads the advert; other pages initialise the store, and only if that has not
    // been done yet.
    if (startPageIndex == 1) {
        if (AdsMgr::instance) AdsMgr::instance->TryLoadRewardAd("getDiamond");
    } else if (IAPMgr* iap = Purchases(); iap && !iap->Initialized()) {
        iap->Initialize();
    }
}

void IAPShopFrame::OnActivated() {
    GUIFrame::OnActivated();
    CallWapperFunction("Init", {});
}

void IAPShopFrame::DeActive() {
    GUIFrame::DeActive();
    startPageIndex = 0;
    MainUIFrame::ShowTaskBar();
    MainUIFrame::RefreshPurchaseType();
    // `BuyItemMsg` sets the flag as soon as it calls the store, so an attempt counts here whatever
    // comes of it.
    if (PurchasesEnabled() && !bBuyAnything) MsgSender::Send(std::make_shared<QuickParamMsg>("ClickAdvBtn1Msg"));
}

// Static, so callers need no frame; it does nothing while the shop is closed.
void IAPShopFrame::RefreshUI() {
    if (instance && instance->active) instance->CallWapperFunction("RefreshIAP", {});
}

const FrameCommandTable<IAPShopFrame>& IAPShopFrame::Commands() {
    static const FrameCommandTable<IAPShopFrame> table = {
        {"BtnCloseIAPShopMsg",
         [](IAPShopFrame& f, GUIMsg&) {
             if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(f.id);
         }},
        {"BuyItemMsg",
         [](IAPShopFrame& f, GUIMsg& m) {
             // The cast drops a message of another class that arrives under this name, as its
             // product id could not be read.
             if (auto* q = dynamic_cast<QuickParamMsg*>(&m)) f.BuyItemMsg(q->_string);
         }},
        {"PreviewItemMsg",
         [](IAPShopFrame& f, GUIMsg& m) {
             auto* q = dynamic_cast<QuickParamMsg*>(&m);
             // An id without a people configuration is ignored, so the preview never opens for an
             // unknown person.
             if (q && GameDesignHolder::Current().GetPeopleConfig(q->_int))
                 f.CallWapperFunction("ShowPeoplePreview", engine::Variant(q->_int));
         }},
        {"ClosePreviewMsg", [](IAPShopFrame& f, GUIMsg&) { f.CallWapperFunction("HidePreview", {}); }},
        {"ClickSkillMsg",
         [](IAPShopFrame& f, GUIMsg& m) {
             if (auto* q = dynamic_cast<QuickParamMsg*>(&m))
                 f.CallWapperFunction("ShowSkillInfo", engine::Variant(q->_int));
         }},
        {"CloseSkillMsg", [](IAPShopFrame& f, GUIMsg&) { f.CallWapperFunction("HideSkillInfo", {}); }},
    };
    return table;
}

namespace {
// Kept out of `Commands` because handlers in that table run only while the frame is active, and
// this one has to answer while it is not.
const char* const kOpen = "OpenIAPShopMsg";
}

void IAPShopFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterFrameCommands(*this, mgr, Commands());
    // The store button of the main screen; it answers while the shop is closed, the one time it should.
    if (mgr) mgr->RegisterHandler(SysUtil::StringToHash(kOpen), Handler(kOpen, [this](GUIMsg&) { Open(); }));
}

void IAPShopFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterFrameCommands(*this, mgr, Commands());
    if (mgr) mgr->UnRegisterHandler(SysUtil::StringToHash(kOpen), Handler(kOpen, [](GUIMsg&) {}));
}

void IAPShopFrame::Open() {
    Game* g = App::Game();
    if (active || !g || !g->GUIFrameMgr()) return;
    g->GUIFrameMgr()->Active(id);
}

// The product is checked before the tap guard, so an unknown id gives a toast on each try and
// never reaches the guard.
void IAPShopFrame::BuyItemMsg(const std::string& productId) {
    IAPMgr* iap = Purchases();
    if (!iap || !iap->GetPurchaseInfo(productId)) {
        UIUtil::ShowToast("无效的商品代码");
        return;
    }
    if (!tapGuard.Pass("BuyItemMsg")) return;
    iap->Buy(productId);
    bBuyAnything = true;
}

void IAPShopFrame::OnConfirmBuyMana() {
    if (!PurchasesEnabled()) return;
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("sys_hint_buyDone"));
    UIUtil::ShowGetRewardVfx(2, buyCount);
}

// A player who skips adverts gets the diamonds directly; others must watch one first.
void IAPShopFrame::OnConfirmPlayAdv() {
    Game* g = App::Game();
    if (!(g && g->SkipAdv())) {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("getDiamond");
        return;
    }
    auto u = CurrentUserDataSys();
    if (!u) return;
    // The callback is added before the diamonds are requested, so a change reported during
    // `TryAddMana` is not missed. It holds `this`, so the frame must still exist when it runs.
    u->AddDataChanged([this] { OnAddManaDone4GetDiamond(); });
    u->TryAddMana(AdvertDiamonds(), GameConfig::ManaWay::mw_adv);
}

void IAPShopFrame::OnAddManaDone4GetDiamond() {
    if (auto u = CurrentUserDataSys()) u->OnAddManaDone4GetDiamond(AdvertDiamonds());
}
