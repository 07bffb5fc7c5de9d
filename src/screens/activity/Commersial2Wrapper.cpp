/*
 * Drives the campaign screen: it draws the frame's and the user's data and plays the board's
 * effects. The constructor exposes methods under string names, which is how the frame reaches
 * them, for instance with FlipCard or ShowRowEffect. Start picks the page, and from then on
 * toggles or ChangePage switch it, each switch refilling the page shown. A board reset runs in
 * timed steps, TryResetBoard, ResetGameBoard, PendingResetBoardDone, and holds the frame's
 * bDoingEffect lock throughout. FixedUpdate keeps the countdown going and asks for the screen to
 * close at the end.
 */
#include "screens/activity/Commersial2Wrapper.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/PeopleConfig.h"
#include "gui/GridEntries.h"
#include "gui/MsgSender.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/QuickParamMsg.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/CommersialInfo.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "online/IAPMgr.h"
#include "screens/activity/BingoItem.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/activity/Commersial2ShopItem.h"
#include "screens/activity/Commersial2TaskItem.h"
#include "screens/activity/commersialRewardItem4Used.h"
#include "gui/FoodViewUtil.h"
#include "gui/ViewRefs.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>

namespace {
// Page 0 is the tasks, 1 the card board, 2 the shop.
constexpr int32_t kPages = 3;

void SetLabel(const engine::Handle<engine::UILabel>& l, const std::string& text) {
    if (engine::UILabel* label = l.Get()) label->SetText(text);
}
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }

// Can be null, so callers that need the frame object check it first.
Commersial2Frame* Frame() { return Commersial2Frame::Instance; }
}  // namespace

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Each name has its ExposeOperation in the constructor; a new or renamed operation must be changed
// in both places.
constexpr std::string_view kCommersial2WrapperOperations[] = {
    "RefreshPage",
    "ResetPage",
    "ShowTaskGroup",
    "ShowGame",
    "ShowReward",
    "RefreshTicket",
    "RefreshTasks",
    "RefreshRewards",
    "SetLotteryPackPrice",
    "RefreshGameBoard",
    "InitAddonRewards",
    "RefreshAddonRewards",
    "TryResetBoard",
    "ResetGameBoard",
    "PendingResetBoardDone",
    "HidePeopleDetail",
    "ShowPeopleDetail",
    "ChangePage",
    "FlipCard",
    "ShowRowEffect",
    "ShowColEffect",
    "ShowGetTicketVfx",
    "InitLocalizationLabels",
};
}  // namespace
const ViewNames Commersial2Wrapper::kNames{kCommersial2WrapperOperations, {}};

Commersial2Wrapper::Commersial2Wrapper() {
    // Wraps a method without parameters as an operation and drops the argument sent with it.
    // Operations that need the argument are exposed one by one below.
    auto op = [this](const char* name, void (Commersial2Wrapper::*f)()) {
        ExposeOperation(name, [this, f](const engine::Variant&) { (this->*f)(); });
    };
    op("RefreshPage", &Commersial2Wrapper::RefreshPage);
    op("ResetPage", &Commersial2Wrapper::ResetPage);
    op("ShowTaskGroup", &Commersial2Wrapper::ShowTaskGroup);
    op("ShowGame", &Commersial2Wrapper::ShowGame);
    op("ShowReward", &Commersial2Wrapper::ShowReward);
    op("RefreshTicket", &Commersial2Wrapper::RefreshTicket);
    op("RefreshTasks", &Commersial2Wrapper::RefreshTasks);
    op("RefreshRewards", &Commersial2Wrapper::RefreshRewards);
    op("SetLotteryPackPrice", &Commersial2Wrapper::SetLotteryPackPrice);
    op("RefreshGameBoard", &Commersial2Wrapper::RefreshGameBoard);
    op("InitAddonRewards", &Commersial2Wrapper::InitAddonRewards);
    op("RefreshAddonRewards", &Commersial2Wrapper::RefreshAddonRewards);
    op("TryResetBoard", &Commersial2Wrapper::TryResetBoard);
    // This name and PendingResetBoardDone are also used by Invoke and CancelInvoke further down,
    // so the strings must stay equal.
    op("ResetGameBoard", &Commersial2Wrapper::ResetGameBoard);
    op("PendingResetBoardDone", &Commersial2Wrapper::PendingResetBoardDone);
    ExposeOperation("HidePeopleDetail", [this](const engine::Variant&) {
        if (engine::GameObject* g = peopleDetail.Get()) g->SetActive(false);
    });
    ExposeOperation("ShowPeopleDetail", [this](const engine::Variant& v) {
        auto person = GameDesignHolder::Current().GetPeopleConfig(v.AsInt());
        // An unknown id leaves the panel as it is, instead of opening it without a person.
        if (!person) return;
        if (engine::GameObject* g = peopleDetail.Get()) g->SetActive(true);
        if (recruitResult* card = peopleCard.Get()) card->Refresh(person, false, true);
    });
    ExposeOperation("ChangePage", [this](const engine::Variant& v) { ChangePage(v.AsInt()); });
    ExposeOperation("FlipCard", [this](const engine::Variant& v) {
        const int32_t i = v.AsInt();
        // The index comes from the caller and the card list from the layout, so both ends are
        // checked before the card is used.
        if (i >= 0 && static_cast<size_t>(i) < cards.size())
            if (BingoItem* c = cards[static_cast<size_t>(i)].Get()) c->Flip();
    });
    ExposeOperation("ShowRowEffect", [this](const engine::Variant& v) { ShowRowEffect(v.AsInt()); });
    ExposeOperation("ShowColEffect", [this](const engine::Variant& v) { ShowColEffect(v.AsInt()); });
    ExposeOperation("ShowGetTicketVfx", [](const engine::Variant& v) { UIUtil::ShowGetRewardVfx(1102, v.AsInt()); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
}

void Commersial2Wrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    toggles = RefList<engine::UIToggle>(p, "toggles");
    // The order of this list matters: entry i is the card of board cell i, bonus cells included.
    cards = RefList<BingoItem>(p, "cards");
    addonRewards = RefList<commersialRewardItem4Used>(p, "addonRewards");
    shopItems = RefList<Commersial2ShopItem>(p, "shopItems");
    pages = ObjectRefList(p, "pages");
    lb_ticket = p.Get<engine::UILabel>("lb_ticket");
    sp_ticket = p.Get<engine::UISprite>("sp_ticket");
    lb_lottery = p.Get<engine::UILabel>("lb_lottery");
    lb_used = p.Get<engine::UILabel>("lb_used");
    sp_progress = p.Get<engine::UIWidget>("sp_progress");
    lb_pack1 = p.Get<engine::UILabel>("lb_pack1");
    lb_pack2 = p.Get<engine::UILabel>("lb_pack2");
    lb_time = p.Get<engine::UILabel>("lb_time");
    taskGrid = p.GetObject("taskGrid");
    taskEmpty = p.GetObject("taskEmpty");
    // The present value serves as the default, so a layout without this property leaves the name
    // unchanged.
    taskItem = p.GetString("taskItem", taskItem);
    peopleDetail = p.GetObject("peopleDetail");
    peopleCard = p.Get<recruitResult>("peopleCard");
    pilotAvatar = p.GetObject("pilotAvatar");
    hostessAvatar = p.GetObject("hostessAvatar");
}

void Commersial2Wrapper::Start() {
    localization.Apply();
    Commersial2Frame* f = Frame();
    // A page index outside the range is pulled in: -1 opens page 0 and 7 opens page 2.
    openType = f ? std::clamp(f->startPageIndex, 0, kPages - 1) : 0;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::UIToggle* t = toggles[i].Get()) {
            const auto page = static_cast<int32_t>(i);
            // Each callback keeps its own copy of the page number. initializingToggle is still
            // true here, so if Set does fire the callback, changeType ignores it.
            t->onChangeActions.push_back([this, page](bool on) { changeType(page, on); });
            t->Set(page == openType, false);
        }
    initializingToggle = false;
    RefreshPage();
    RefreshTicket();
    // RefreshPage fills the shop only when that page is open; this call binds the shop entries and
    // crew avatars whichever page comes first.
    RefreshRewards();
    RefreshTimeLeft();
}

void Commersial2Wrapper::FixedUpdate() { RefreshTimeLeft(); }

// Switching tabs can bring two calls, one off and one on. The off call only recolours its tab; the
// on call alone changes openType, so their order does not matter.
void Commersial2Wrapper::changeType(int32_t page, bool on) {
    if (initializingToggle || page < 0 || page >= static_cast<int32_t>(toggles.size())) return;
    engine::GameObject* tab =
        toggles[static_cast<size_t>(page)] ? toggles[static_cast<size_t>(page)]->gameObject() : nullptr;
    auto* label = tab ? FoodView::At<engine::UILabel>(tab, "label") : nullptr;
    auto* sprite = tab ? tab->GetComponent<engine::UISprite>() : nullptr;
    if (!on) {
        if (label) label->color = engine::Color::White();
        if (sprite) sprite->color = engine::Color(0.2186f, 0.3186f, 0.7358f, 1.0f);
        return;
    }
    if (label) label->color = FoodView::ToColor(GameConfig::selectedFilterColorCode);
    if (sprite) sprite->color = engine::Color(0.2941f, 0.4078f, 0.8823f, 1.0f);
    openType = page;
    // The frame keeps the page, and Start reads it when a view is next built.
    if (Commersial2Frame* f = Frame()) f->startPageIndex = page;
    RefreshPage();
}

void Commersial2Wrapper::RefreshPage() {
    // The page is activated before it is filled, and its content is read afresh on every switch.
    for (size_t i = 0; i < pages.size(); ++i)
        if (engine::GameObject* g = pages[i].Get()) g->SetActive(static_cast<int32_t>(i) == openType);
    if (openType == 0) ShowTaskGroup();
    else if (openType == 1) ShowGame();
    else ShowReward();
}

// Clamps like Start, so 5 opens page 2. It goes straight to RefreshPage and leaves the toggles
// alone.
void Commersial2Wrapper::ChangePage(int32_t page) {
    openType = std::clamp(page, 0, kPages - 1);
    if (Commersial2Frame* f = Frame()) f->startPageIndex = openType;
    RefreshPage();
}

void Commersial2Wrapper::ResetPage() {
    openType = 0;
    // changeType is muted while the toggles move, so the tab colours are set in this loop and the
    // page is refreshed once, at the end.
    initializingToggle = true;
    for (size_t i = 0; i < toggles.size(); ++i)
        if (engine::UIToggle* t = toggles[i].Get()) {
            t->Set(i == 0, false);
            if (auto* label = FoodView::At<engine::UILabel>(t->gameObject(), "label"))
                label->color = i == 0 ? FoodView::ToColor(GameConfig::selectedFilterColorCode) : engine::Color::White();
            if (auto* sprite = t->gameObject()->GetComponent<engine::UISprite>())
                sprite->color = i == 0 ? engine::Color(0.1673193f, 0.4919337f, 0.754717f, 1.0f)
                                       : engine::Color(0.01134745f, 0.2709652f, 0.4811321f, 1.0f);
        }
    initializingToggle = false;
    RefreshPage();
}

void Commersial2Wrapper::ShowTaskGroup() {
    RefreshTasks();
    SetLotteryPackPrice();
}

void Commersial2Wrapper::ShowGame() {
    RefreshGameBoard();
    InitAddonRewards();
}

void Commersial2Wrapper::ShowReward() { RefreshRewards(); }

void Commersial2Wrapper::RefreshTicket() {
    SetLabel(lb_ticket, std::to_string(Commersial2Frame::TicketCount()));
    // The name is built just as in Commersial2ShopItem::Init, so the counter and the shop prices
    // show the same ticket.
    if (engine::UISprite* s = sp_ticket.Get())
        s->spriteName = "commersialTicket" + std::to_string(Commersial2Frame::TicketSurfix());
    SetLabel(lb_lottery, std::to_string(Commersial2Frame::LotteryTicketCount()));
}

// Rebuilds the list from nothing. Without a grid or a frame it returns before Clear, so the rows
// already there stay.
void Commersial2Wrapper::RefreshTasks() {
    engine::GameObject* gridGo = taskGrid.Get();
    auto* grid = gridGo ? gridGo->GetComponent<engine::UIGrid>() : nullptr;
    Commersial2Frame* f = Frame();
    if (!grid || !f) return;
    GridEntries::Clear(grid);
    for (const auto& task : f->TasksShown())
        if (engine::GameObject* go = GridEntries::Add(grid, taskItem)) {
            // The count is read after the row was added, so the number in the name includes the
            // row itself.
            go->SetName("bond_" + std::to_string(gridGo->childCount()));
            if (auto* item = go->GetComponent<Commersial2TaskItem>()) item->Init(task);
        }
    // Relies on Clear having taken the old rows out of the child count; otherwise the empty notice
    // would stay hidden.
    if (engine::GameObject* empty = taskEmpty.Get()) empty->SetActive(gridGo->childCount() == 0);
    GridEntries::Done(grid);
}

// Shop slot i shows item i of the frame's list. A slot beyond the list keeps its look, since Init
// returns early for it.
void Commersial2Wrapper::RefreshRewards() {
    Commersial2Frame* f = Frame();
    if (!f) return;
    for (size_t i = 0; i < shopItems.size(); ++i)
        if (Commersial2ShopItem* item = shopItems[i].Get()) item->Init(static_cast<int32_t>(i));
    if (!f->currentRewardCrew) return;
    // The crew avatars send their person's id.
    auto bind = [](const engine::Handle<engine::GameObject>& avatar, int32_t id) {
        if (engine::GameObject* g = avatar.Get())
            if (auto* sender = g->GetComponent<QuickIntMsgItem>()) sender->msgData = id;
    };
    bind(pilotAvatar, f->currentRewardCrew->pilotId);
    bind(hostessAvatar, f->currentRewardCrew->hostressId);
}

// Both labels keep their text while the purchase manager or the item is missing. The page asks
// again each time it is shown, so a price that arrives later appears then.
void Commersial2Wrapper::SetLotteryPackPrice() {
    Game* g = App::Game();
    IAPMgr* iap = g ? g->PurchaseMgr() : nullptr;
    if (!iap) return;
    if (auto p = iap->GetPurchaseItemByItemId(7018)) SetLabel(lb_pack1, p->priceString);
    if (auto p = iap->GetPurchaseItemByItemId(7019)) SetLabel(lb_pack2, p->priceString);
}

// Draws the stored board without animation. A card is skipped when either array has no entry for
// it, so a board not yet dealt changes nothing.
void Commersial2Wrapper::RefreshGameBoard() {
    auto user = UserLookup::Current();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    for (size_t i = 0; i < cards.size(); ++i) {
        BingoItem* c = cards[i].Get();
        if (!c || i >= u.commersialType2CardBoard.size() || i >= u.commersialType2CardBoardStatus.size()) continue;
        c->Initialize(u.commersialType2CardBoard[i], u.commersialType2CardBoardStatus[i] > 0,
                      Commersial2Frame::IsBonusCell(static_cast<int32_t>(i)));
    }
}

void Commersial2Wrapper::InitAddonRewards() {
    Commersial2Frame* f = Frame();
    if (!f) return;
    // Pairs views and rewards by position and stops at the shorter list. The number handed over
    // counts from 1.
    for (size_t i = 0; i < addonRewards.size() && i < f->items4LotteryUsed.size(); ++i)
        if (commersialRewardItem4Used* r = addonRewards[i].Get())
            r->Init(f->items4LotteryUsed[i], static_cast<int32_t>(i) + 1, this);
    RefreshAddonRewards();
}

void Commersial2Wrapper::RefreshAddonRewards() {
    const int32_t used = Commersial2Frame::LotteryTicketUsedCount();
    SetLabel(lb_used, std::to_string(used));
    // The bar grows by one unit per ticket used from a base of 5 and stops at 305: 40 used gives
    // 45, 300 gives 305, and 400 still gives 305.
    if (engine::UIWidget* bar = sp_progress.Get()) bar->SetHeight(std::min(progressMax, progressDeviant + used));
    for (const auto& r : addonRewards)
        if (r) r->RefreshGetReward(Commersial2Frame::LotteryTicketRewardGot());
}

// Row 2 plays the effect on cards 12 to 16, each given its place k from 0 to 4, then turns bonus
// 17 a second later. CheckBigReward has already turned the bonus in the user's data; only the
// picture waits. The 5 and 6 must match kSide and kStride of the board code.
void Commersial2Wrapper::ShowRowEffect(int32_t row) {
    for (int32_t k = 0; k < 5; ++k) {
        // A negative row becomes a huge unsigned number and fails the size check.
        const auto i = static_cast<size_t>(row * 6 + k);
        if (i < cards.size() && cards[i]) cards[i]->ShowTweenColor(k);
    }
    const auto bonus = static_cast<size_t>(row * 6 + 5);
    if (bonus < cards.size() && cards[bonus]) cards[bonus]->Invoke("Flip", 1.0f);
}

// Column 3 runs through cards 3, 9, 15, 21 and 27, with bonus 33; 30 is the first cell of the
// bonus row.
void Commersial2Wrapper::ShowColEffect(int32_t col) {
    for (int32_t k = 0; k < 5; ++k) {
        const auto i = static_cast<size_t>(col + 6 * k);
        if (i < cards.size() && cards[i]) cards[i]->ShowTweenColor(k);
    }
    const auto bonus = static_cast<size_t>(30 + col);
    if (bonus < cards.size() && cards[bonus]) cards[bonus]->Invoke("Flip", 1.0f);
}

void Commersial2Wrapper::TryResetBoard() {
    if (Commersial2Frame* f = Frame()) {
        // Both flags go up before the wait: the first blocks new flips, the second keeps
        // CheckBigReward from releasing the lock or asking for another reset.
        f->bDoingEffect = true;
        f->bResetingBoard = true;
    }
    // A repeated call restarts the wait instead of dealing two boards. The two seconds outlast the
    // one-second delay of a bonus card, so that card has begun to turn before the new deal.
    CancelInvoke("ResetGameBoard");
    Invoke("ResetGameBoard", 2.0f);
}

void Commersial2Wrapper::ResetGameBoard() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    // Copies, because RefreshCardInfos overwrites its arguments; the user's data changes only
    // through DealCommersial2Board.
    engine::IntArray board = u.commersialType2CardBoard, status = u.commersialType2CardBoardStatus;
    Commersial2Frame::RefreshCardInfos(board, status);
    user->DealCommersial2Board(board, status);
    // Runs after the deal because u refers to the user's data, and the cards are to show the board
    // stored there.
    for (size_t i = 0; i < cards.size() && i < u.commersialType2CardBoard.size(); ++i)
        if (BingoItem* c = cards[i].Get()) {
            // A bonus Flip still waiting from ShowRowEffect or ShowColEffect would otherwise turn
            // a card of the new board.
            c->CancelInvoke("Flip");
            c->FlipBack();
            c->Initialize(u.commersialType2CardBoard[i], false, Commersial2Frame::IsBonusCell(static_cast<int32_t>(i)));
        }
    // The lock stays for another 1.5 seconds, while the cards turn back.
    Invoke("PendingResetBoardDone", 1.5f);
}

void Commersial2Wrapper::PendingResetBoardDone() {
    if (Commersial2Frame* f = Frame()) f->PendingResetBoardDone();
}

void Commersial2Wrapper::RefreshTimeLeft() {
    Commersial2Frame* f = Frame();
    // Once ended is set nothing more happens, so the toast and the close message go out once
    // although FixedUpdate keeps calling.
    if (!f || ended) return;
    const engine::DateTime now = Commersial2Frame::Now();
    const int64_t left = (f->endDt - now).Ticks() / engine::TimeSpan::TicksPerSecond;
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. Past the end every part is
    // zero or negative, which leads to the last branch.
    const int64_t days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60, seconds = left % 60;
    auto two = [](int64_t v) { return std::string(v < 10 ? "0" : "").append(std::to_string(v)); };
    // Shows days with hours, and below a day just the largest unit that is not zero: 3700 seconds
    // show as 1 hour, 65 seconds as 01 minute.
    if (days > 0) SetLabel(lb_time, std::to_string(days) + Text("mf_day") + std::to_string(hours) + Text("mf_hour"));
    else if (hours > 0) SetLabel(lb_time, std::to_string(hours) + Text("mf_hour"));
    else if (minutes > 0) SetLabel(lb_time, two(minutes) + Text("mf_minute"));
    else if (seconds > 0) SetLabel(lb_time, two(seconds) + Text("mf_second"));
    else {
        ended = true;
        UIUtil::ShowToast(Text("commersialUI3"));
        auto msg = std::make_shared<QuickParamMsg>("CloseCommersialMsg");
        msg->_int = 1;
        MsgSender::Send(msg);
    }
}
