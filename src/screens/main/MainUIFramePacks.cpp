// The main screen's pack offers: the buttons' messages open and close the pack
// dialogs of the view and start the store purchases; the grant itself comes
// from the purchase layer once the store reports success.
#include "screens/main/MainUIFrame.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "model/TimeLimitPack.h"
#include "model/UserLookup.h"
#include "online/IAPMgr.h"
#include "screens/main/FrameCommands.h"

#include <string>

namespace {
constexpr int32_t kNoAdItem = 7007;
constexpr int32_t kManaBoxItem = 7013;
// The diamond box fills up to this company level; only then is it sold.
constexpr int32_t kManaBoxFullLevel = 9;

// Null until the app has a game; the purchase helpers below test for that before they use the
// store.
IAPMgr* Purchases() {
    Game* g = App::Game();
    return g ? g->PurchaseMgr() : nullptr;
}

void Toast(const char* key) { UIUtil::ShowToast(StringResMgr::Current().GetMutiText(key)); }

// A message of another type yields 0. BuyNewbiePackMsg leaves 0 unmapped, so its lookup would then
// ask for "itempacka_000".
int32_t PackTypeOf(GUIMsg& m) {
    auto* q = dynamic_cast<QuickParamMsg*>(&m);
    return q ? q->_int : 0;
}

// The refusals every buy button shares, then the store purchase; true when it started.
bool StartPackPurchase(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& item) {
    IAPMgr* iap = Purchases();
    auto user = UserLookup::Current();
    // The null checks come first because the bought-times test below reads both the item and the
    // player. An unknown product, an absent store and an absent player all end in the same toast.
    if (!item || !iap || !user || !user->viewUser) {
        Toast("hintIvalidItem");
        return false;
    }
    // An item sold once is refused as soon as the player's record holds one purchase; other items
    // may be bought again and again.
    if (item->bOnlyOnce && user->viewUser->GetPurchaseItemBoughtTimes(item->productId) > 0) {
        Toast("hintAlreadyGot");
        return false;
    }
    iap->Buy(item->productId);
    // Counts starts, not payments: it goes up as soon as Buy has been called, whatever the store
    // reports afterwards.
    ++MainUIFrame::packPurchasesStarted;
    return true;
}

std::shared_ptr<IAPMgr::PurchaseItemInfo> ItemById(int32_t id) {
    IAPMgr* iap = Purchases();
    return iap ? iap->GetPurchaseItemByItemId(id) : nullptr;
}

std::shared_ptr<IAPMgr::PurchaseItemInfo> ItemByProduct(const std::string& productId) {
    IAPMgr* iap = Purchases();
    return iap ? iap->GetPurchaseInfo(productId) : nullptr;
}
}  // namespace

void MainUIFrame::OpenTimeLimitPackMsg() {
    if (active) CallWapperFunction("OpenTimeLimitPack", {});
}

void MainUIFrame::CloseTimeLimitPackMsg() {
    if (active) CallWapperFunction("CloseTimeLimitPack", {});
}

void MainUIFrame::BuyTimeLimitPackMsg() {
    // The order matters: on a closed screen the tap guard is not asked, so a message that does
    // nothing does not count as a tap.
    if (!active || !tapGuard.Pass("BuyTimeLimitPackMsg")) return;
    auto user = UserLookup::Current();
    auto pack = user && user->viewUser ? user->GetCurrentTimeLimitPack() : nullptr;
    if (!pack) {
        // The pack's days ended while its dialog was open: nothing is sold any more.
        CallWapperFunction("CloseTimeLimitPack", {});
        CallWapperFunction("RefreshTimeLimitPackBtn", {});
        return;
    }
    // A refused purchase leaves the dialog open under its toast. Past this line the purchase has
    // started, so the dialog closes and the pack button is refreshed.
    if (!StartPackPurchase(ItemByProduct(pack->productId.str()))) return;
    CallWapperFunction("CloseTimeLimitPack", {});
    CallWapperFunction("RefreshTimeLimitPackBtn", {});
}

void MainUIFrame::ClickTimeLimitPackPeopleMsg() {
    // The view has no detail of the pack's person; the call changes nothing.
    if (active) CallWapperFunction("ShowTimeLimitGroupPeoleDetail", {});
}

void MainUIFrame::ClickNewbiePackMsg(int32_t packType) {
    if (active) CallWapperFunction("ShowNewbiePack", engine::Variant(packType));
}

void MainUIFrame::BuyNewbiePackMsg(int32_t packType) {
    if (!active || !tapGuard.Pass("BuyNewbiePackMsg")) return;
    // The view's pack type 1 (crew) is product number 2 and its type 2 (three rewards) number 1.
    const int32_t n = packType == 1 ? 2 : packType == 2 ? 1 : packType;
    // Product number 2 has no fixed id here: it is read from the frame's purchaseItemType. The
    // others are built from the number, so the view's type 2 becomes n = 1 and "itempacka_001".
    std::string productId = n == 2 ? purchaseItemType : "itempacka_00" + std::to_string(n);
    auto item = ItemByProduct(productId);
    auto user = UserLookup::Current();
    // A player who already bought the crew product is sold "itempacka_003" instead. The swap needs
    // the first lookup to succeed; an unknown product stays null and StartPackPurchase refuses it.
    if (n == 2 && item && user && user->viewUser && user->viewUser->GetPurchaseItemBoughtTimes(productId) > 0)
        item = ItemByProduct("itempacka_003");
    if (!StartPackPurchase(item)) return;
    // Takes the view's type, not the product number n: the view numbers its two dialogs the other
    // way round.
    CallWapperFunction("ShowNewbiePack", engine::Variant(packType));
}

void MainUIFrame::ClickManaBoxPackMsg() {
    if (active) CallWapperFunction("ShowManaBoxPack", engine::Variant(true));
}

void MainUIFrame::BuyManaBoxPackMsg() {
    if (!active || !tapGuard.Pass("BuyManaBoxPackMsg")) return;
    auto user = UserLookup::Current();
    // The limit itself is still refused: level 9 gets the toast and level 10 is the first that can
    // buy. A missing player gets the same toast, and the store is not asked.
    if (!user || !user->viewUser || user->GetPlayerLevel4FunctionalityOpen() <= kManaBoxFullLevel) {
        Toast("manaBoxNotFull");
        return;
    }
    if (!StartPackPurchase(ItemById(kManaBoxItem))) return;
    CallWapperFunction("ShowManaBoxPack", engine::Variant(false));
    CallWapperFunction("RefreshTimeLimitPackBtn", {});
}

void MainUIFrame::CloseManaBoxPackMsg() {
    if (active) CallWapperFunction("ShowManaBoxPack", engine::Variant(false));
}

void MainUIFrame::ClickNoAdBtnMsg() {
    if (active) CallWapperFunction("ShowNoAdGroup", engine::Variant(true));
}

void MainUIFrame::BuyNoAdMsg() {
    if (!active || !tapGuard.Pass("BuyNoAdMsg")) return;
    // The dialog closes only when the purchase has started; after a refusal the player still sees
    // the offer.
    if (StartPackPurchase(ItemById(kNoAdItem))) CallWapperFunction("ShowNoAdGroup", engine::Variant(false));
}

void MainUIFrame::CloseNoAdMsg() {
    if (active) CallWapperFunction("ShowNoAdGroup", engine::Variant(false));
}

// The table is built on the first call and then shared, so the returned reference stays valid. The
// lambdas capture nothing, which lets them convert to the plain function pointers the table holds;
// the frame arrives as an argument. A new pack button needs an entry here besides its method.
const FrameCommandTable<MainUIFrame>& MainUIFrame::PackCommands() {
    static const FrameCommandTable<MainUIFrame> table = {
        {"OpenTimeLimitPackMsg", [](MainUIFrame& f, GUIMsg&) { f.OpenTimeLimitPackMsg(); }},
        {"CloseTimeLimitPackMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseTimeLimitPackMsg(); }},
        {"BuyTimeLimitPackMsg", [](MainUIFrame& f, GUIMsg&) { f.BuyTimeLimitPackMsg(); }},
        {"ClickTimeLimitPackPeopleMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickTimeLimitPackPeopleMsg(); }},
        {"ClickNewbiePackMsg", [](MainUIFrame& f, GUIMsg& m) { f.ClickNewbiePackMsg(PackTypeOf(m)); }},
        {"BuyNewbiePackMsg", [](MainUIFrame& f, GUIMsg& m) { f.BuyNewbiePackMsg(PackTypeOf(m)); }},
        {"ClickManaBoxPackMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickManaBoxPackMsg(); }},
        {"BuyManaBoxPackMsg", [](MainUIFrame& f, GUIMsg&) { f.BuyManaBoxPackMsg(); }},
        {"CloseManaBoxPackMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseManaBoxPackMsg(); }},
        {"ClickNoAdBtnMsg", [](MainUIFrame& f, GUIMsg&) { f.ClickNoAdBtnMsg(); }},
        {"BuyNoAdMsg", [](MainUIFrame& f, GUIMsg&) { f.BuyNoAdMsg(); }},
        {"CloseNoAdMsg", [](MainUIFrame& f, GUIMsg&) { f.CloseNoAdMsg(); }},
    };
    return table;
}
