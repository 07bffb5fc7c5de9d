/*
 * Draws the main shop, with one page of goods, cash, diamond packs, packs and crew offers and
 * another for recruiting by advert, plus the pack, person and recruit result panels over them.
 * Awake collects the widgets, Start picks the first page and fills it, and after that ShopFrame's
 * messages reach the view as named operations. Prices come from IAPMgr, counts from the current
 * user, and the product lists and chosen pack from ShopFrame::Instance, which must be set before
 * the matching operation runs. Update advances the recruiting bar and the free diamond button.
 */
#include "screens/main/ShopWrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/RedDotItem.h"
#include "gui/UIUtil.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "model/UserLookup.h"
#include "online/IAPMgr.h"
#include "screens/main/IAPShopItem.h"
#include "screens/main/ShopFrame.h"
#include "screens/main/ShopManaWrapper.h"
#include "screens/main/shopCrewItem.h"
#include "screens/operations/ViewFind.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

#include <string>

namespace {
const char* const kPage = "tagPages/page0/";
const char* const kRecruitPage = "tagPages/page1/";
constexpr float kItemsGroupScroll = 508.0f;
constexpr int32_t kAdvertsForElite = 5;
constexpr int32_t kEliteLevel = 3;
constexpr int32_t kVipProduct = 7009;

std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// The counts live in two records, the company's and the user's. The caller must have checked
// viewUser, which is dereferenced at once; a type without a case counts as 0.
int64_t Owned(const UserLookup& u, int32_t type) {
    const auto& c = u.Company();
    const auto& v = *u.viewUser;
    switch (type) {
        case IAPMgr::trainBook1: return c.trainBook1Count;
        case IAPMgr::trainBook2: return c.trainBook2Count;
        case IAPMgr::steminaDrink: return v.recoverSteminaDrink;
        // The dice stock is the company's energy field, so spending energy lowers the number shown
        // for dice.
        case IAPMgr::dice: return c.energy;
        case IAPMgr::remoteDice: return c.remoteDice;
        case IAPMgr::saveTimeCard: return v.saveTimeCard;
        default: return 0;
    }
}
// The children of a group carrying component T, in template order.
template <class T>
std::vector<engine::Handle<T>> Children(engine::GameObject* group) {
    // Children without the component leave no gap, so a position in the result is the position
    // among matching children, not in the group.
    std::vector<engine::Handle<T>> out;
    if (!group) return out;
    for (int32_t i = 0; i < group->childCount(); ++i)
        if (T* c = group->GetChild(i)->GetComponent<T>()) out.emplace_back(c);
    return out;
}
template <class T>
void Restart(std::vector<engine::Handle<T>>& tweens) {
    for (auto& t : tweens)
        if (T* tw = t.Get()) {
            // Rewinding first makes a panel opened for the second time animate from its start
            // instead of resting at its end.
            tw->ResetToBeginning();
            tw->PlayForward();
        }
}
std::shared_ptr<PeopleConfig> People(int32_t id) { return GameDesignHolder::Current().GetPeopleConfig(id); }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// The constructor exposes each of these under the same spelling, so a rename has to be made in
// both places.
constexpr std::string_view kShopWrapperOperations[] = {
    "RefreshTodyFreeMana", "RefreshItemPrice", "Scroll2ItemsGroup", "TryScroll2ItemsGroup", "ShowPackDetail",
    "HidePackDetail",      "ShowPeopleDetail", "HidePeopleDetail",  "ShowRecruitProgress",  "RefreshResumeTimes",
    "RefreshRedDot",       "CloseRecruit",     "changeType",        "ChangePage",           "ResetPage",
};
constexpr std::string_view kShopWrapperWidgets[] = {
    "tabs/tab0",
    "tabs/tab0/lb_tab",
    "tabs/tab1",
    "tabs/tab1/lb_tab",
    "tagPages/page0",
    "tagPages/page1",
    "tabs/tp_tagSelected",
    "tagPages/page0/btn_freeMana/lb_freeMana",
    "tagPages/page0/btn_freeMana/sp_adIcon",
    "tagPages/page0/btn_freeMana/lb_advGetManaTimes",
    "tagPages/page0/btn_freeMana/rd_mana",
    "tagPages/page0/itemGroup",
    "tagPages/page0/itemGroup/item1/lb_itemName",
    "tagPages/page0/itemGroup/item1/lb_itemPrice",
    "tagPages/page0/itemGroup/item1/lb_itemCount",
    "tagPages/page0/itemGroup/item1/lb_itemCountOwn",
    "tagPages/page0/itemGroup/item2/lb_itemName",
    "tagPages/page0/itemGroup/item2/lb_itemPrice",
    "tagPages/page0/itemGroup/item2/lb_itemCount",
    "tagPages/page0/itemGroup/item2/lb_itemCountOwn",
    "tagPages/page0/itemGroup/item3/lb_itemName",
    "tagPages/page0/itemGroup/item3/lb_itemPrice",
    "tagPages/page0/itemGroup/item3/lb_itemCount",
    "tagPages/page0/itemGroup/item3/lb_itemCountOwn",
    "tagPages/page0/itemGroup/item4/lb_itemName",
    "tagPages/page0/itemGroup/item4/lb_itemPrice",
    "tagPages/page0/itemGroup/item4/lb_itemCount",
    "tagPages/page0/itemGroup/item4/lb_itemCountOwn",
    "tagPages/page0/itemGroup/item5/lb_itemName",
    "tagPages/page0/itemGroup/item5/lb_itemPrice",
    "tagPages/page0/itemGroup/item5/lb_itemCount",
    "tagPages/page0/itemGroup/item5/lb_itemCountOwn",
    "tagPages/page0/itemGroup/item6/lb_itemName",
    "tagPages/page0/itemGroup/item6/lb_itemPrice",
    "tagPages/page0/itemGroup/item6/lb_itemCount",
    "tagPages/page0/itemGroup/item6/lb_itemCountOwn",
    "tagPages/page0/moneyGroup",
    "tagPages/page0/moneyGroup/moneyItem0/lb_price",
    "tagPages/page0/moneyGroup/moneyItem0/lb_count",
    "tagPages/page0/moneyGroup/moneyItem1/lb_price",
    "tagPages/page0/moneyGroup/moneyItem1/lb_count",
    "tagPages/page0/moneyGroup/moneyItem2/lb_price",
    "tagPages/page0/moneyGroup/moneyItem2/lb_count",
    "tagPages/page0/diamondGroup",
    "tagPages/page0/packGroup",
    "tagPages/page0/crewGroup",
    "packDetailGroup",
    "packDetailGroup/panel/lb_packName",
    "packDetailGroup/panel/btn_buy/lb_packPrice",
    "packDetailGroup/panel/packContentType1",
    "packDetailGroup/panel/packContentType2",
    "packDetailGroup/panel/packContentType1/sp_packContents0",
    "packDetailGroup/panel/packContentType1/lb_packContents0",
    "packDetailGroup/panel/packContentType1/sp_packContents1",
    "packDetailGroup/panel/packContentType1/lb_packContents1",
    "packDetailGroup/panel/packContentType1/sp_packContents2",
    "packDetailGroup/panel/packContentType1/lb_packContents2",
    "packDetailGroup/panel/packContentType2/lb_packContentsDetail",
    "packDetailGroup/panel",
    "recruitResultGroup",
    "recruitResultGroup/inProgress",
    "recruitResultGroup/inProgress/pb_recruiting",
    "recruitResultGroup/inProgress/searching",
    "recruitResultGroup/card",
    "tagPages/page1/lb_recruitTimes0",
    "tagPages/page1/recruitTimes1Group",
    "tagPages/page1/recruitTimes1Group/lb_recruitTimes1",
    "tagPages/page1/recruitTimes2Group",
    "tagPages/page1/recruitTimes2Group/lb_recruitTimes2",
    "tagPages/page1/recruitTimes2Group/recruit2Mask",
    "tagPages/page1/recruitTimes2Group/rd_ad4elite",
    "tabs/tab1/rd_ad4eliteOnTab",
    "peopleDetailGroup/card",
};
}  // namespace
const ViewNames ShopWrapper::kNames{kShopWrapperOperations, kShopWrapperWidgets};

ShopWrapper::ShopWrapper() {
    // Wraps a method without arguments as an operation; whatever value the caller sends along is
    // dropped.
    auto op = [this](const char* name, void (ShopWrapper::*fn)()) {
        ExposeOperation(name, [this, fn](const engine::Variant&) { (this->*fn)(); });
    };
    // The same for methods taking one number, which is read from the sent value with AsInt.
    auto opInt = [this](const char* name, void (ShopWrapper::*fn)(int)) {
        ExposeOperation(name, [this, fn](const engine::Variant& v) { (this->*fn)(v.AsInt()); });
    };
    op("RefreshTodyFreeMana", &ShopWrapper::RefreshTodyFreeMana);
    op("RefreshItemPrice", &ShopWrapper::RefreshItemPrice);
    op("Scroll2ItemsGroup", &ShopWrapper::Scroll2ItemsGroup);
    op("TryScroll2ItemsGroup", &ShopWrapper::TryScroll2ItemsGroup);
    opInt("ShowPackDetail", &ShopWrapper::ShowPackDetail);
    op("HidePackDetail", &ShopWrapper::HidePackDetail);
    opInt("ShowPeopleDetail", &ShopWrapper::ShowPeopleDetail);
    op("HidePeopleDetail", &ShopWrapper::HidePeopleDetail);
    op("ShowRecruitProgress", &ShopWrapper::ShowRecruitProgress);
    op("RefreshResumeTimes", &ShopWrapper::RefreshResumeTimes);
    op("RefreshRedDot", &ShopWrapper::RefreshRedDot);
    op("CloseRecruit", &ShopWrapper::CloseRecruit);
    op("changeType", &ShopWrapper::changeType);
    opInt("ChangePage", &ShopWrapper::ChangePage);
    op("ResetPage", &ShopWrapper::ResetPage);
}

void ShopWrapper::ReadProps(const engine::PropertyBag& p) { lb_localizations.Read(p); }

void ShopWrapper::Awake() {
    engine::GameObject* r = gameObject();
    using ViewFind::Get;
    using ViewFind::Obj;
    const std::string page = kPage;
    const std::string rec = kRecruitPage;
    // The three lists get one entry per tab in the same pass, so index 0 is the goods tab and
    // index 1 the recruiting tab in all of them. PaintTab and changeType depend on this.
    for (const char* t : {"tabs/tab0", "tabs/tab1"}) {
        choosetoggles.emplace_back(Get<engine::UIToggle>(r, t));
        chooseSprite.emplace_back(Get<engine::UISprite>(r, t));
        chooseLabel.emplace_back(Get<engine::UILabel>(r, std::string(t) + "/lb_tab"));
    }
    for (const char* pg : {"tagPages/page0", "tagPages/page1"}) tagPages.emplace_back(Obj(r, pg));
    tp_tagSelected = Get<engine::TweenPosition>(r, "tabs/tp_tagSelected");
    view = Get<engine::UIScrollView>(r, "tagPages/page0");
    scrollPanel = Get<engine::UIWidget>(r, "tagPages/page0");
    lb_advShopGetMana = Get<engine::UILabel>(r, page + "btn_freeMana/lb_freeMana");
    sp_advShopGetMana = Get<engine::UISprite>(r, page + "btn_freeMana/sp_adIcon");
    lb_advGetManaTimes = Get<engine::UILabel>(r, page + "btn_freeMana/lb_advGetManaTimes");
    rd_mana = Get<RedDotItem>(r, page + "btn_freeMana/rd_mana");
    // Every child gets an entry in all five lists, even one without the message component. That
    // keeps index i on the same slot throughout, and RefreshItemPrice can skip a slot without
    // losing step.
    if (engine::GameObject* goods = Obj(r, page + "itemGroup"))
        for (int32_t i = 0; i < goods->childCount(); ++i) {
            engine::GameObject* slot = goods->GetChild(i);
            lb_itemMsg.emplace_back(slot->GetComponent<QuickIntMsgItem>());
            lb_itemNames.emplace_back(Get<engine::UILabel>(slot, "lb_itemName"));
            lb_itemPrices.emplace_back(Get<engine::UILabel>(slot, "lb_itemPrice"));
            lb_itemCount.emplace_back(Get<engine::UILabel>(slot, "lb_itemCount"));
            lb_itemCountOwn.emplace_back(Get<engine::UILabel>(slot, "lb_itemCountOwn"));
        }
    // Cash slots follow the same scheme, but here the position itself selects the product, so the
    // children's order in the template matters.
    if (engine::GameObject* money = Obj(r, page + "moneyGroup"))
        for (int32_t i = 0; i < money->childCount(); ++i) {
            engine::GameObject* slot = money->GetChild(i);
            lb_moneyItemMsg.emplace_back(slot->GetComponent<QuickIntMsgItem>());
            lb_moneyItemPrices.emplace_back(Get<engine::UILabel>(slot, "lb_price"));
            lb_moneyItemCount.emplace_back(Get<engine::UILabel>(slot, "lb_count"));
        }
    diamondItems = Children<IAPShopItem>(Obj(r, page + "diamondGroup"));
    packItems = Children<IAPShopItem>(Obj(r, page + "packGroup"));
    crews = Children<shopCrewItem>(Obj(r, page + "crewGroup"));
    const std::string pack = "packDetailGroup/panel/";
    packDetailGroup = Obj(r, "packDetailGroup");
    lb_packName = Get<engine::UILabel>(r, pack + "lb_packName");
    lb_packPrice = Get<engine::UILabel>(r, pack + "btn_buy/lb_packPrice");
    packContentType1 = Obj(r, pack + "packContentType1");
    packContentType2 = Obj(r, pack + "packContentType2");
    // These three entries are the slots 0 to 2 that ShowPackDetail writes reward counts into.
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        sp_packContents.emplace_back(Get<engine::UISprite>(r, pack + "packContentType1/sp_packContents" + n));
        lb_packContents.emplace_back(Get<engine::UILabel>(r, pack + "packContentType1/lb_packContents" + n));
    }
    lb_packContentsDetail = Get<engine::UILabel>(r, pack + "packContentType2/lb_packContentsDetail");
    ts_packDetails.emplace_back(Get<engine::TweenScale>(r, "packDetailGroup/panel"));
    recruitResultGroupGo = Obj(r, "recruitResultGroup");
    recruitInProgressGroup = Obj(r, "recruitResultGroup/inProgress");
    pb_recruiting = Get<engine::UIProgressBar>(r, "recruitResultGroup/inProgress/pb_recruiting");
    ts_recruitInProgress.emplace_back(Get<engine::TweenScale>(r, "recruitResultGroup/inProgress/searching"));
    recruitResult = Get<::recruitResult>(r, "recruitResultGroup/card");
    lb_recruitTimes0 = Get<engine::UILabel>(r, rec + "lb_recruitTimes0");
    recruitTimes1Group = Obj(r, rec + "recruitTimes1Group");
    lb_recruitTimes1 = Get<engine::UILabel>(r, rec + "recruitTimes1Group/lb_recruitTimes1");
    recruitTimes2Group = Obj(r, rec + "recruitTimes2Group");
    lb_recruitTimes2 = Get<engine::UILabel>(r, rec + "recruitTimes2Group/lb_recruitTimes2");
    recruit2Mask = Obj(r, rec + "recruitTimes2Group/recruit2Mask");
    rd_ad4elite = Get<RedDotItem>(r, rec + "recruitTimes2Group/rd_ad4elite");
    rd_ad4eliteOnTab = Get<RedDotItem>(r, "tabs/tab1/rd_ad4eliteOnTab");
    peopleDetail = Get<::recruitResult>(r, "peopleDetailGroup/card");
}

// Runs after Awake has found the widgets. The toggles are set before the first DrawPages, and the
// price refresh comes last, when the page it fills is already chosen.
void ShopWrapper::Start() {
    // On screens with a notch the scroll area's top edge moves down by the whole part of the safe
    // area value; 44.7 would move it by 44.
    if (UIUtil::IsIOSBangScreen())
        if (engine::UIWidget* w = scrollPanel.Get())
            w->topAnchor.absolute -= static_cast<float>(static_cast<int>(UIUtil::saveAreaModifier));
    lb_localizations.Apply();
    RefreshResumeTimes();
    // The frame remembers the page, so a caller that wants the shop to open on recruiting has to
    // set startPageIndex to 1 before this point. Without a frame it opens on page 0.
    const int start = ShopFrame::Instance ? ShopFrame::Instance->startPageIndex : 0;
    openType = start;
    // While initializingToggle is still true, changeType ignores any call these settings cause, so
    // the start page can't be overwritten halfway through the loop.
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::UIToggle* t = choosetoggles[i].Get()) t->Set(static_cast<int>(i) == start, false);
    initializingToggle = false;
    DrawPages();
    RefreshTodyFreeMana();
    RefreshItemPrice();
}

void ShopWrapper::Update() {
    if (bRecruiting) {
        // Unscaled time keeps the search bar moving when the game is paused or sped up.
        recruitTime += engine::Time::unscaledDeltaTime;
        const float ratio = recruitTime / recruitDuration;
        // The last frame usually overshoots, so the bar is capped at 1. If the duration were 2
        // seconds, 0.5 would show a quarter and 2.03 a full bar.
        if (engine::UIProgressBar* pb = pb_recruiting.Get()) pb->SetValue(ratio < 1.0f ? ratio : 1.0f);
        if (ratio >= 1.0f) {
            // Cleared first, so the reveal below happens once per search.
            bRecruiting = false;
            if (::recruitResult* card = recruitResult.Get()) card->gameObject()->SetActive(true);
            ViewFind::Show(recruitInProgressGroup, false);
            // The person is looked up when the bar is full, not when the search starts, so the
            // frame must hold the result by then and keep it until the card is drawn.
            const int32_t id = ShopFrame::Instance ? ShopFrame::Instance->RecruitResultPeopleId() : 0;
            // An id without a row in the design data leaves the card's contents untouched.
            if (auto row = People(id))
                if (::recruitResult* card = recruitResult.Get()) card->Refresh(row, true, false);
        }
    }
    // The diamond shop's rule is reused on this page's own label and icon, outside the recruiting
    // branch so that the waiting time also counts down during a search.
    ShopManaWrapper::StepFreeManaLabel(lb_advShopGetMana.Get(), sp_advShopGetMana.Get());
}

// Adds the advert counter to the shared button drawing. Once the daily grant is taken it reads,
// say, "3/5" for 3 adverts left of 5 a day; before that it is blank.
void ShopWrapper::RefreshTodyFreeMana() {
    const bool taken = ShopManaWrapper::ShowFreeMana(lb_advShopGetMana.Get(), sp_advShopGetMana.Get());
    auto u = UserLookup::Current();
    if (!u || !u->viewUser) return;
    ViewFind::SetText(lb_advGetManaTimes.Get(),
                      taken ? std::to_string(u->viewUser->timesLeftForAdv2Mana) + "/" +
                              std::to_string(GameConfig::maxTimesAdv2ManaPerDayIAP)
                            : std::string());
}

void ShopWrapper::RefreshItemPrice() {
    auto u = UserLookup::Current();
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    if (!u || !u->viewUser || !iap) return;
    for (size_t i = 0; i < lb_itemMsg.size(); ++i) {
        const QuickIntMsgItem* msg = lb_itemMsg[i].Get();
        // The slot's own message number is its goods type, so the template decides what is sold
        // where and the order of slots is free.
        const IAPMgr::ItemCostDiamond* e = msg ? iap->GetItemCostDiamond(msg->msgData) : nullptr;
        // A slot of a type without a price keeps what its template shows.
        if (!e) continue;
        ViewFind::SetText(lb_itemPrices[i].Get(), std::to_string(e->price));
        ViewFind::SetText(lb_itemCount[i].Get(), std::string("X").append(std::to_string(e->count)));
        ViewFind::SetText(lb_itemCountOwn[i].Get(), Text("nowHave") + std::to_string(Owned(*u, e->type)));
    }
    for (size_t i = 0; i < lb_moneyItemPrices.size(); ++i) {
        const IAPMgr::ItemCostDiamond* e = iap->GetMoneyItem(static_cast<int32_t>(i));
        // Cash products are looked up by position, so the first missing one ends the row and later
        // slots keep their template text.
        if (!e) break;
        ViewFind::SetText(lb_moneyItemPrices[i].Get(), std::to_string(e->price));
        // For cash products the type field serves as a multiplier of the user's advert cash
        // amount. The cast comes before the product because it can outgrow 32 bits: 2,000,000
        // times 1,500 is 3,000,000,000, above the limit of 2,147,483,647.
        ViewFind::SetText(
            lb_moneyItemCount[i].Get(),
            std::string("X").append(std::to_string(static_cast<int64_t>(u->MoneyCountOfAdv()) * e->type)));
    }
    // Goods and cash are already drawn by now; what follows needs the lists the frame holds.
    ShopFrame* f = ShopFrame::Instance;
    if (!f) return;
    // Matched by index up to the shorter list, so slots beyond the last product aren't touched.
    // The packs below work the same way.
    for (size_t i = 0; i < diamondItems.size() && i < f->diamondItems.size(); ++i)
        if (IAPShopItem* item = diamondItems[i].Get()) item->Init(f->diamondItems[i]);
    for (size_t i = 0; i < packItems.size() && i < f->packItems.size(); ++i)
        if (IAPShopItem* item = packItems[i].Get()) item->Init(f->packItems[i]);
    // Crew slots choose their own content and get this view passed in, instead of a product from a
    // list.
    for (auto& c : crews)
        if (shopCrewItem* crew = c.Get()) crew->Init(this);
}

void ShopWrapper::Scroll2ItemsGroup() {
    if (engine::UIScrollView* v = view.Get()) v->MoveRelative(engine::Vector3(0.0f, kItemsGroupScroll, 0.0f));
}

// The scroll is requested by name with a delay of 0.5, so renaming the method or its operation
// means changing this string too.
void ShopWrapper::TryScroll2ItemsGroup() { Invoke("Scroll2ItemsGroup", 0.5f); }

// Opens the pack panel for the frame's currentPack2Show, which has to be set beforehand. Kind 1
// shows up to three reward counts, kind 2 a written description, and another value hides both
// content groups.
void ShopWrapper::ShowPackDetail(int kind) {
    ViewFind::Show(packDetailGroup, true);
    Restart(ts_packDetails);
    ShopFrame* f = ShopFrame::Instance;
    // Holding a shared pointer keeps the pack alive until the panel is filled, even if the frame's
    // choice changes meanwhile.
    const auto pack = f ? f->currentPack2Show : nullptr;
    if (!pack) return;
    ViewFind::SetText(lb_packName.Get(), Text(pack->itemName));
    ViewFind::SetText(lb_packPrice.Get(), pack->priceString);
    ViewFind::Show(packContentType1, kind == 1);
    ViewFind::Show(packContentType2, kind == 2);
    if (kind == 1) {
        for (const auto& r : pack->items) {
            if (!r) continue;
            // Reward types 1, 2 and 5 go to slots 0, 1 and 2, and others get -1 and are left out.
            // A type 5 reward with a count of 3 therefore writes "3" into the third label.
            const int slot = r->rewardType == 1 ? 0 : r->rewardType == 2 ? 1 : r->rewardType == 5 ? 2 : -1;
            if (slot >= 0) ViewFind::SetText(lb_packContents[slot].Get(), std::to_string(r->rewardCount));
        }
    } else if (kind == 2) {
        // The description's text key is the pack's name key plus "_desc", so a new pack of this
        // kind needs both texts.
        ViewFind::SetText(lb_packContentsDetail.Get(), Text(pack->itemName + "_desc"));
        auto u = UserLookup::Current();
        // Comes after the price was written, since it replaces it: once this product has been
        // bought, its button reads "confirm" instead of a price.
        if (pack->id == kVipProduct && u && u->viewUser && u->viewUser->GetPurchaseItemBoughtTimes(pack->productId) > 0)
            ViewFind::SetText(lb_packPrice.Get(), Text("confirm"));
    }
}

void ShopWrapper::HidePackDetail() { ViewFind::Show(packDetailGroup, false); }

void ShopWrapper::ShowPeopleDetail(int peopleId) {
    auto row = People(peopleId);
    ::recruitResult* card = peopleDetail.Get();
    // Checked before anything is shown, so an unknown id can't open an empty panel.
    if (!row || !card) return;
    // The card sits in a group that is switched as a whole; the parent goes on first so the card
    // is drawn inside an active panel.
    if (engine::GameObject* parent = card->gameObject()->parent()) parent->SetActive(true);
    card->Refresh(row, false, true);
}

void ShopWrapper::HidePeopleDetail() {
    if (::recruitResult* card = peopleDetail.Get())
        if (engine::GameObject* parent = card->gameObject()->parent()) parent->SetActive(false);
}

// Starts the search animation and returns at once; Update fills the bar and swaps in the result
// card. Calling it again during a search starts over from zero.
void ShopWrapper::ShowRecruitProgress() {
    ViewFind::Show(recruitResultGroupGo, true);
    ViewFind::Show(recruitInProgressGroup, true);
    // Hides the card of an earlier search, which would otherwise stand beside the new progress
    // bar.
    if (::recruitResult* card = recruitResult.Get()) card->gameObject()->SetActive(false);
    if (engine::UIProgressBar* pb = pb_recruiting.Get()) pb->SetValue(0.0f);
    bRecruiting = true;
    recruitTime = 0.0f;
    Restart(ts_recruitInProgress);
}

// Writes the adverts left for the three recruit grades. The third needs more: company level 3,
// someone elite still to find, and 5 adverts watched today.
void ShopWrapper::RefreshResumeTimes() {
    auto u = UserLookup::Current();
    if (!u || !u->viewUser) return;
    const auto& v = *u->viewUser;
    ViewFind::SetText(lb_recruitTimes0.Get(), std::to_string(v.timeslLeftForAdv2Recruit0) + "/2");
    ViewFind::SetText(lb_recruitTimes1.Get(), std::to_string(v.timeslLeftForAdv2Recruit1) + "/1");
    // The elite group shows while either an elite pilot or an elite hostess is still to be found.
    const bool elite =
        u->Company().Level() >= kEliteLevel && (u->CanGetNewEmployee(0, 2) || u->CanGetNewEmployee(1, 2));
    ViewFind::Show(recruitTimes2Group, elite);
    // The mask and text below belong to the hidden group, so there is no need to bring them up to
    // date.
    if (!elite) return;
    // With 3 adverts watched today the mask stays and the text asks for 5 - 3 = 2 more. From the
    // fifth on the mask goes and the label shows the tries left, such as "1/1".
    const bool unlocked = v.advTimesToday >= kAdvertsForElite;
    ViewFind::Show(recruit2Mask, !unlocked);
    ViewFind::SetText(lb_recruitTimes2.Get(),
                      unlocked ? std::to_string(v.timeslLeftForAdv2Recruit2) + "/1"
                               : LocalizationLabels::Format("adv2EliteResumeCondition",
                                                            std::to_string(kAdvertsForElite - v.advTimesToday)));
}

void ShopWrapper::RefreshRedDot() {
    // Dots missing from the template come back as null and are skipped.
    for (RedDotItem* d : {rd_mana.Get(), rd_ad4elite.Get(), rd_ad4eliteOnTab.Get()})
        if (d) d->RefreshNumber(0);
}

void ShopWrapper::CloseRecruit() { ViewFind::Show(recruitResultGroupGo, false); }

// Takes an index into the tab lists without checking it, so callers stay below
// choosetoggles.size(), which Awake keeps equal to the other two.
void ShopWrapper::PaintTab(size_t i) {
    if (engine::UILabel* l = chooseLabel[i].Get()) l->color = engine::Color::White();
    if (engine::UISprite* s = chooseSprite[i].Get()) s->color = engine::Color::White();
}

// Answers a toggle's change notice. The toggle that caused it is read from UIToggle::current, so a
// call from elsewhere, with no current toggle, changes nothing.
void ShopWrapper::changeType() {
    if (initializingToggle) return;
    engine::UIToggle* changed = engine::UIToggle::current;
    for (size_t i = 0; i < choosetoggles.size(); ++i) {
        if (!changed || choosetoggles[i].Get() != changed) continue;
        PaintTab(i);
        // Switching tabs can notify for the tab going off as well as the one coming on; the one
        // going off must not choose the page.
        if (!changed->value()) return;
        openType = static_cast<int>(i);
        // Stored in the frame so that a view started later for the same frame opens on this page.
        if (ShopFrame::Instance) ShopFrame::Instance->startPageIndex = openType;
        DrawPages();
        return;
    }
}

// Switches the page from code. The toggles are not set here, and DrawPages treats a number other
// than 1 as the goods page.
void ShopWrapper::ChangePage(int tab) {
    openType = tab;
    if (ShopFrame::Instance) ShopFrame::Instance->startPageIndex = tab;
    DrawPages();
}

// Returns to the goods page. The toggles are set with false as their second argument, as in Start,
// and the page is drawn here directly instead of waiting for changeType.
void ShopWrapper::ResetPage() {
    openType = 0;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (engine::UIToggle* t = choosetoggles[i].Get()) t->Set(i == 0, false);
    for (size_t i = 0; i < choosetoggles.size(); ++i) PaintTab(i);
    DrawPages();
}

// Brings the pages in line with openType, so that field has to be set before the call. One flag
// drives both pages, which keeps exactly one of them chosen.
void ShopWrapper::DrawPages() {
    const bool recruiting = openType == 1;
    // Guards the two fixed indexes below, which would be out of range before Awake has filled the
    // list.
    if (tagPages.size() == 2) {
        ViewFind::Show(tagPages[0], !recruiting);
        ViewFind::Show(tagPages[1], recruiting);
    }
    // Adverts may have been watched since the last visit, so the recruit counts are read again
    // whenever this page is drawn.
    if (recruiting) RefreshResumeTimes();
    // The marker plays forward towards the recruiting tab and backward to the goods tab.
    if (engine::TweenPosition* tp = tp_tagSelected.Get()) tp->Play(recruiting);
}
