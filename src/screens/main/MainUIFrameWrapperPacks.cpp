// The main screen view's pack offers: the pack buttons (which of them shows, in
// which place, with whose portrait and how long the time-limited pack lasts) and
// the pack dialogs with their prices and rewards.
#include "screens/main/MainUIFrameWrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "gui/GridEntries.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/Reward.h"
#include "model/TimeLimitPack.h"
#include "model/UserLookup.h"
#include "online/IAPMgr.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/RewardItemInList.h"
#include "screens/operations/ViewFind.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <cstdlib>
#include <string>

namespace {
// These are catalogue item ids: ItemById looks a pack up by them, and the refresh reads the
// three-reward and diamond-box purchase counts by them.
constexpr int32_t kTimeLimitItem = 7010;
constexpr int32_t kThreeRewardItem = 7008;
constexpr int32_t kManaBoxItem = 7013;
constexpr int32_t kNoAdItem = 7007;
// The crew packs in the order the crew-pack button offers them.
constexpr int32_t kCrewPackA = 7011, kCrewPackB = 7012, kCrewPackC = 7014, kCrewPackD = 7015;
// Below this company level the refresh hides all four pack buttons and returns before any layout.
constexpr int32_t kPackButtonsLevel = 3;
// Up to this level the diamond box is still filling and its button looks greyed.
constexpr int32_t kManaBoxGreyLevel = 7;
// For a reward of this type, rewardCount holds the person's id and not an amount.
constexpr int32_t kRewardTypeCrew = 19;
// These values index packBtnHome, so their order must match the buttons array in FindPackWidgets.
enum PackBtn { kCrewBtn, kThreeRewardBtn, kManaBoxBtn };

IAPMgr* Purchases() {
    Game* g = App::Game();
    return g ? g->PurchaseMgr() : nullptr;
}
// Null means that there is no purchase manager or that it returned no item, so callers test the
// result before reading prices or rewards.
std::shared_ptr<IAPMgr::PurchaseItemInfo> ItemById(int32_t id) {
    IAPMgr* iap = Purchases();
    return iap ? iap->GetPurchaseItemByItemId(id) : nullptr;
}
std::string Text(const char* key) { return StringResMgr::Current().GetMutiText(key); }
using ViewFind::SetText;
using ViewFind::Show;
using ViewFind::Shown;
// A missing widget reads as the origin, so a layout step copying its position would send the other
// button to (0, 0, 0).
engine::Vector3 PosOf(engine::GameObject* o) { return o ? o->transform()->localPosition() : engine::Vector3(0.0f); }
void Place(engine::GameObject* o, const engine::Vector3& p) {
    if (o) o->transform()->SetLocalPosition(p);
}
// A portrait sprite shows the person; unchanged when the design data has no such person.
void ShowPortrait(engine::UISprite* s, int32_t peopleId) {
    auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId);
    if (s && cfg) s->spriteName = cfg->SpriteName();
}
// For the crew packs the result is used as a person's id, which relies on the crew being the
// pack's first reward. An empty or missing item gives 0.
int32_t FirstRewardCount(const std::shared_ptr<IAPMgr::PurchaseItemInfo>& item) {
    return item && !item->items.empty() && item->items[0] ? item->items[0]->rewardCount : 0;
}

// What remains of a time-limited pack's days on the game's clock, which runs on from the
// server's time at login. False when the player has no valid new-game date.
bool TimeLeft(const UserLookup& u, const TimeLimitPack& pack, engine::TimeSpan& left) {
    // The caller must have checked viewUser already, since it is dereferenced here without a test.
    const auto& v = *u.viewUser;
    if (!engine::DateTime::IsValidDate(v.newGameYear, v.newGameMonth, v.newGameDay)) return false;
    // The pack ends startDay + totalDays days after the new-game date. With startDay 2 and
    // totalDays 3, a game begun on 10 March has its end on 15 March. The sum is widened to 64 bits
    // before it is multiplied into ticks.
    const int64_t end = engine::DateTime(v.newGameYear, v.newGameMonth, v.newGameDay).Ticks() +
        static_cast<int64_t>(pack.startDay + pack.totalDays) * engine::TimeSpan::TicksPerDay;
    Clock* c = App::Instance() ? App::TimeClock() : nullptr;
    // Zero ticks in ServerDt mean the clock has no server time yet, so the server time stored with
    // the user stands in. The difference is not clamped and turns negative once the end has
    // passed.
    const int64_t now = c && c->ServerDt().Ticks() != 0 ? c->Now().Ticks() : u.serverDt;
    left = engine::TimeSpan(end - now);
    return true;
}
// Labels named "lb_text", "lb_title" and "lb_desc" hold a text key in the template.
void LocalizeFixedTexts(engine::GameObject* o) {
    if (!o) return;
    // The label's own text is the key and is overwritten by its translation. This must therefore
    // run once per view, as a second pass would look up the translated text as if it were a key.
    if (o->name() == "lb_text" || o->name() == "lb_title" || o->name() == "lb_desc")
        if (auto* l = o->GetComponent<engine::UILabel>()) l->SetText(StringResMgr::Current().GetMutiText(l->text()));
    for (int32_t i = 0; i < o->childCount(); ++i) LocalizeFixedTexts(o->GetChild(i));
}
// The sign is dropped, so -3 and 3 give the same text, with the localized unit directly after the
// number.
std::string Part(int32_t n, const char* unitKey) { return std::to_string(std::abs(n)) + Text(unitKey); }
}  // namespace

// The names are matched as strings, so renaming one means changing its callers too. The first
// three ignore their argument, ShowNewbiePack reads it as a number and the last two as a flag.
// Each handler captures this and must not be called after the view is gone.
void MainUIFrameWrapper::ExposePackOperations() {
    ExposeOperation("RefreshTimeLimitPackBtn", [this](const engine::Variant&) { RefreshTimeLimitPackBtn(); });
    ExposeOperation("OpenTimeLimitPack", [this](const engine::Variant&) { OpenTimeLimitPack(); });
    ExposeOperation("CloseTimeLimitPack", [this](const engine::Variant&) { CloseTimeLimitPack(); });
    ExposeOperation("ShowNewbiePack", [this](const engine::Variant& v) { ShowNewbiePack(v.AsInt()); });
    ExposeOperation("ShowManaBoxPack", [this](const engine::Variant& v) { ShowManaBoxPack(v.AsBool()); });
    ExposeOperation("ShowNoAdGroup", [this](const engine::Variant& v) { ShowNoAdGroup(v.AsBool()); });
}

// Must run before the first RefreshTimeLimitPackBtn: it fills the widget pointers and records the
// button places that each refresh starts from. The paths have to match the template's object
// names.
void MainUIFrameWrapper::FindPackWidgets() {
    engine::GameObject* r = gameObject();
    newbiePackBtnGo1 = r->Find("packBtnGroup/newbiePackBtnGo1");
    sp_newbiePackBtn1 = ViewFind::Get<engine::UISprite>(r, "packBtnGroup/newbiePackBtnGo1/sp_newbiePackBtn1");
    newbiePackBtnGo2 = r->Find("packBtnGroup/newbiePackBtnGo2");
    timeLimitBtnGo = r->Find("packBtnGroup/timeLimitBtnGo");
    sp_timeLimitBtn = ViewFind::Get<engine::UISprite>(r, "packBtnGroup/timeLimitBtnGo/sp_timeLimitBtn");
    lb_timeLimitBtn = ViewFind::Get<engine::UILabel>(r, "packBtnGroup/timeLimitBtnGo/lb_timeLimitBtn");
    manaBoxBtnGo = r->Find("packBtnGroup/manaBoxBtnGo");
    sp_manaBox_BtnBg = ViewFind::Get<engine::UISprite>(r, "packBtnGroup/manaBoxBtnGo/sp_manaBox_BtnBg");

    newbiePackContent1 = r->Find("newbiePackContent1");
    newbiePackContent1_peoleDetail =
        ViewFind::Get<recruitResult>(r, "newbiePackContent1/newbiePackContent1_peoleDetail");
    lb_newbiePackContent1Price =
        ViewFind::Get<engine::UILabel>(r, "newbiePackContent1/btn_buy/lb_newbiePackContent1Price");
    newbiePackContent2 = r->Find("newbiePackContent2");
    lb_newbiePackContent2Price =
        ViewFind::Get<engine::UILabel>(r, "newbiePackContent2/btn_buy/lb_newbiePackContent2Price");
    // The order cash, diamonds, energy is the slot order that ShowNewbiePack computes from the
    // reward types.
    lb_newbiePackContent2 = {ViewFind::Get<engine::UILabel>(r, "newbiePackContent2/cash/lb_newbiePackContent2"),
                             ViewFind::Get<engine::UILabel>(r, "newbiePackContent2/mana/lb_newbiePackContent2"),
                             ViewFind::Get<engine::UILabel>(r, "newbiePackContent2/energy/lb_newbiePackContent2")};

    timeLimitDlgGroup = r->Find("timeLimitDlgGroup");
    timeLimitDlg_peoleDetail = ViewFind::Get<recruitResult>(r, "timeLimitDlgGroup/timeLimitDlg_peoleDetail");
    lb__timeLimitDlg_price = ViewFind::Get<engine::UILabel>(r, "timeLimitDlgGroup/btn_buy/lb__timeLimitDlg_price");
    timeLimitDlg_commonRewardGrid =
        ViewFind::Get<engine::UIGrid>(r, "timeLimitDlgGroup/rewardPanel/timeLimitDlg_commonRewardGrid");
    lb_timeLimitDlg_timeLeft = ViewFind::Get<engine::UILabel>(r, "timeLimitDlgGroup/lb_timeLimitDlg_timeLeft");

    manaBoxGroup = r->Find("manaBoxGroup");
    lb_manaBoxPrice = ViewFind::Get<engine::UILabel>(r, "manaBoxGroup/btn_buy/lb_manaBoxPrice");
    lb_manaBox_current = ViewFind::Get<engine::UILabel>(r, "manaBoxGroup/lb_manaBox_current");
    sp_manaBox_bar = ViewFind::Get<engine::UISprite>(r, "manaBoxGroup/sp_manaBox_bar");
    // The marker is a child of the bar, so the position ShowManaBoxPack gives it is relative to
    // the bar.
    if (engine::GameObject* m = r->Find("manaBoxGroup/sp_manaBox_bar/trans_manaBox_current"))
        trans_manaBox_current = m->transform();

    noAdGroup = r->Find("noAdGroup");
    lb_noAdPrice = ViewFind::Get<engine::UILabel>(r, "noAdGroup/btn_buy/lb_noAdPrice");

    // The fixed texts of the pack buttons and dialogs are text keys.
    for (engine::GameObject* group :
         {r->Find("packBtnGroup"), newbiePackContent1, newbiePackContent2, timeLimitDlgGroup, manaBoxGroup, noAdGroup})
        LocalizeFixedTexts(group);

    // Listed in PackBtn order. The time-limited button has no entry because the refresh never
    // moves it.
    engine::GameObject* buttons[] = {newbiePackBtnGo1, newbiePackBtnGo2, manaBoxBtnGo};
    for (size_t i = 0; i < packBtnHome.size(); ++i) {
        // Read here while the buttons still stand where the template put them; after a refresh has
        // moved one, its position is no longer its home.
        const engine::Vector3 p = PosOf(buttons[i]);
        packBtnHome[i] = {p.x, p.y, p.z};
    }
}

// Works in a fixed order: places are reset, the crew offer is chosen, the three-reward and
// time-limited buttons are settled, and the diamond box is fitted in last, because its place
// depends on which of the others are visible.
void MainUIFrameWrapper::RefreshTimeLimitPackBtn() {
    auto user = UserLookup::Current();
    if (!user || !user->viewUser) return;
    const PBViewUser& v = *user->viewUser;
    const int32_t level = user->Company().Level();
    if (level < kPackButtonsLevel) {
        for (engine::GameObject* o : {newbiePackBtnGo1, newbiePackBtnGo2, timeLimitBtnGo, manaBoxBtnGo}) Show(o, false);
        return;
    }
    // Each refresh starts from the template's places, so repeated refreshes agree.
    auto home = [this](PackBtn b) {
        const auto& h = packBtnHome[b];
        return engine::Vector3(h[0], h[1], h[2]);
    };
    Place(newbiePackBtnGo1, home(kCrewBtn));
    Place(newbiePackBtnGo2, home(kThreeRewardBtn));
    Place(manaBoxBtnGo, home(kManaBoxBtn));

    // A catalogue without the item counts as bought (-1).
    auto bought = [&v](int32_t itemId) { return v.GetPurchaseItemBoughtTimesByName(itemId) != 0; };
    // A crew offer takes precedence over the time-limited pack, whose button is hidden here and
    // not shown again later in the refresh.
    auto offerCrewPack = [this](int32_t itemId) {
        Show(timeLimitBtnGo, false);
        ShowPortrait(sp_newbiePackBtn1, FirstRewardCount(ItemById(itemId)));
    };
    // The first pack with a count of 0 wins, in the order A, B, C, D. With A and B bought and C
    // not, the button is hidden, shown again with C's portrait, and the loop stops before D. With
    // all four bought it stays hidden.
    if (!bought(kCrewPackA)) {
        offerCrewPack(kCrewPackA);
    } else if (!bought(kCrewPackB)) {
        offerCrewPack(kCrewPackB);
    } else {
        Show(newbiePackBtnGo1, false);
        for (int32_t later : {kCrewPackC, kCrewPackD})
            if (!bought(later)) {
                Show(newbiePackBtnGo1, true);
                offerCrewPack(later);
                break;
            }
    }

    // The same rule as for the crew packs: a count of -1, no such item in the catalogue, hides the
    // button just as a purchase does.
    Show(newbiePackBtnGo2, v.GetPurchaseItemBoughtTimesByName(kThreeRewardItem) == 0);

    IAPMgr* iap = Purchases();
    auto pack = user->GetCurrentTimeLimitPack();
    engine::TimeSpan left;
    // The pack needs a product known to the purchase manager as well as a current period;
    // otherwise its button is hidden.
    if (pack && iap && iap->GetPurchaseInfo(pack->productId.str())) {
        ShowPortrait(sp_timeLimitBtn, pack->charactrId);
        // With 2 days 5 hours left the label shows both parts; with 5 hours 30 minutes it shows
        // just the hours. Without a valid new-game date the label keeps its earlier text.
        if (TimeLeft(*user, *pack, left))
            SetText(lb_timeLimitBtn,
                    left.Days() >= 1 ? Part(left.Days(), "mf_day") + Part(left.Hours(), "mf_hour")
                                     : Part(left.Hours(), "mf_hour"));
    } else {
        Show(timeLimitBtnGo, false);
    }

    // The diamond box moves up into the three-reward button's place when that one is hidden, so no
    // gap is left.
    if (!Shown(newbiePackBtnGo2)) Place(manaBoxBtnGo, PosOf(newbiePackBtnGo2));
    Show(manaBoxBtnGo, v.GetPurchaseItemBoughtTimesByName(kManaBoxItem) == 0);
    // Levels 3 to 7 reach this branch with the button shown. The hover colour is greyed along with
    // the background, or pointing at the button would bring back its normal look.
    if (Shown(manaBoxBtnGo) && level <= kManaBoxGreyLevel) {
        const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
        if (sp_manaBox_BtnBg) sp_manaBox_BtnBg->color = grey;
        if (auto* b = manaBoxBtnGo->GetComponent<engine::UIButton>()) b->hover = grey;
    }
    // With the crew and time-limited buttons both hidden, the rest move up one place. The box must
    // take the three-reward button's position before that button moves to the crew button's x at
    // height 220; in the other order both would land on the same spot.
    if (!Shown(timeLimitBtnGo) && !Shown(newbiePackBtnGo1)) {
        if (Shown(manaBoxBtnGo)) Place(manaBoxBtnGo, PosOf(newbiePackBtnGo2));
        if (Shown(newbiePackBtnGo2)) {
            const engine::Vector3 p1 = PosOf(newbiePackBtnGo1);
            Place(newbiePackBtnGo2, engine::Vector3(p1.x, 220.0f, p1.z));
        }
    }
}

void MainUIFrameWrapper::OpenTimeLimitPack() {
    Show(timeLimitDlgGroup, true);
    auto user = UserLookup::Current();
    auto pack = user && user->viewUser ? user->GetCurrentTimeLimitPack() : nullptr;
    // Price and rewards come from this catalogue item, while the person and the time left come
    // from the current pack.
    auto item = ItemById(kTimeLimitItem);
    if (!item) return;
    if (!pack) {
        // The pack's days ended while its button was shown: nothing to offer.
        CloseTimeLimitPack();
        // With no current pack the refresh takes its hiding branch, so the button goes away
        // together with the dialog.
        RefreshTimeLimitPackBtn();
        return;
    }
    // An id of 0 or less means the pack has no person, and the card is left as it is.
    if (pack->charactrId > 0 && timeLimitDlg_peoleDetail)
        timeLimitDlg_peoleDetail->RefreshCompact(GameDesignHolder::Current().GetPeopleConfig(pack->charactrId));
    SetText(lb__timeLimitDlg_price, item->priceString);

    engine::UIGrid* grid = timeLimitDlg_commonRewardGrid;
    // Entries from an earlier opening are removed first, or reopening would list the rewards
    // twice. The crew's type 19 fails the limit of 9 in the loop below.
    GridEntries::Clear(grid);
    // Cash, diamonds and goods; the pack's person is shown on the card.
    for (const auto& r : item->items)
        if (r && r->rewardType <= 9)
            if (engine::GameObject* go = GridEntries::Add(grid, timeLimitDlg_itemPrefab))
                if (auto* entry = go->GetComponent<RewardItemInList>()) entry->Init(r->rewardType, r->rewardCount);
    // A vertical grid with a top pivot grows downwards, so its origin is set near the top of the
    // clip area: half the height less 67. A region 400 high gives y = 133; x and z are kept.
    if (grid && grid->arrangement == engine::UIGrid::Arrangement::Vertical && grid->pivot == engine::UIPivot::Top)
        if (auto* panel = grid->gameObject()->GetComponentInParent<engine::UIPanel>()) {
            engine::Vector3 p = grid->gameObject()->transform()->localPosition();
            p.y = panel->finalClipRegion().height / 2.0f - 67.0f;
            grid->gameObject()->transform()->SetLocalPosition(p);
        }
    GridEntries::Done(grid);

    // Unlike the button, the dialog adds minutes on the last day: 5 hours 30 minutes shows both
    // parts.
    engine::TimeSpan left;
    if (TimeLeft(*user, *pack, left))
        SetText(lb_timeLimitDlg_timeLeft,
                left.Days() >= 1 ? Part(left.Days(), "mf_day") + Part(left.Hours(), "mf_hour")
                                 : Part(left.Hours(), "mf_hour") + Part(left.Minutes(), "mf_minute"));
}

void MainUIFrameWrapper::CloseTimeLimitPack() { Show(timeLimitDlgGroup, false); }

// Values other than 1 and 2 do nothing. Prices and rewards are filled in just when the toggle has
// opened the dialog, so closing touches no labels.
void MainUIFrameWrapper::ShowNewbiePack(int32_t packType) {
    IAPMgr* iap = Purchases();
    auto user = UserLookup::Current();
    if (packType == 2) {
        Show(newbiePackContent2, !Shown(newbiePackContent2));
        if (!Shown(newbiePackContent2) || !iap) return;
        for (const auto& item : iap->items) {
            // The three-reward pack is recognised by its shape, a newbie item with exactly three
            // rewards, and the first match is used. Another newbie item of three rewards earlier
            // in the catalogue would be taken instead.
            if (!item || !item->bNewbie || item->items.size() != 3) continue;
            SetText(lb_newbiePackContent2Price, item->priceString);
            for (const auto& r : item->items) {
                if (!r) continue;
                // Types 1, 2 and 5 map to slots 0, 1 and 2, so the catalogue may list the rewards
                // in any order. Other types give -1 and are skipped.
                const int slot = r->rewardType == 1 ? 0 : r->rewardType == 2 ? 1 : r->rewardType == 5 ? 2 : -1;
                if (slot >= 0)
                    SetText(lb_newbiePackContent2[static_cast<size_t>(slot)], std::to_string(r->rewardCount));
            }
            break;
        }
    } else if (packType == 1) {
        // Cleared before the toggle, so that closing the dialog, or finding no crew pack, leaves
        // no product from an earlier opening selected.
        if (MainUIFrame::Instance) MainUIFrame::Instance->purchaseItemType.clear();
        Show(newbiePackContent1, !Shown(newbiePackContent1));
        if (!Shown(newbiePackContent1) || !iap || !user || !user->viewUser) return;
        // The first crew pack not bought yet; with all bought, the last one.
        std::shared_ptr<IAPMgr::PurchaseItemInfo> chosen;
        int32_t personId = 0;
        // Each crew pack replaces the previous choice until one with no purchases stops the loop.
        // With the first bought and the second not, the second is chosen. The walk follows the
        // catalogue's order while the button follows A to D, so both must agree for portrait and
        // dialog to show the same person.
        for (const auto& item : iap->items) {
            if (!item || !item->bNewbie) continue;
            std::shared_ptr<Reward> crew;
            for (const auto& r : item->items)
                if (r && r->rewardType == kRewardTypeCrew) crew = r;
            // Newbie items without a crew reward are passed over and cannot become the choice.
            if (!crew) continue;
            chosen = item;
            personId = crew->rewardCount;
            if (user->viewUser->GetPurchaseItemBoughtTimes(item->productId) == 0) break;
        }
        if (personId > 0 && newbiePackContent1_peoleDetail)
            newbiePackContent1_peoleDetail->RefreshCompact(GameDesignHolder::Current().GetPeopleConfig(personId));
        if (chosen) {
            SetText(lb_newbiePackContent1Price, chosen->priceString);
            // The frame receives the product whose price and person are on display.
            if (MainUIFrame::Instance) MainUIFrame::Instance->purchaseItemType = chosen->productId;
        }
    }
}

void MainUIFrameWrapper::ShowManaBoxPack(bool show) {
    Show(manaBoxGroup, show);
    auto item = ItemById(kManaBoxItem);
    auto user = UserLookup::Current();
    if (!show || !item || !user || !user->viewUser) return;
    SetText(lb_manaBoxPrice, item->priceString);
    const int32_t current = user->GetManaBoxCurrentReward();
    SetText(lb_manaBox_current, std::to_string(current));
    // The bar runs from 600 to 1200 diamonds; the marker rides on it.
    const double f = (current - 600) / 600.0 + 0.04;
    // At 900 diamonds f is 300 / 600 + 0.04 = 0.54; at 600 the added 0.04 still leaves a sliver of
    // the bar filled.
    if (sp_manaBox_bar) sp_manaBox_bar->SetFillAmount(static_cast<float>(f));
    // The marker's x is f * 200, cut to a whole number, less 80: 28 at 900 diamonds and -72 at
    // 600.
    if (trans_manaBox_current)
        trans_manaBox_current->SetLocalPosition(
            engine::Vector3(static_cast<float>(static_cast<int32_t>(f * 200.0) - 80), -10.0f, 0.0f));
}

void MainUIFrameWrapper::ShowNoAdGroup(bool show) {
    Show(noAdGroup, show);
    if (!show) return;
    // Without the catalogue item the dialog still opens and the price label keeps its present
    // text.
    if (auto item = ItemById(kNoAdItem)) SetText(lb_noAdPrice, item->priceString);
}
