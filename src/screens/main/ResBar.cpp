/*
 * Shows cash, mana, world time and income pop-ups on the resource bars in play. Each bar enters
 * itself in one shared list when constructed and leaves it when destroyed; ForEvery walks a copy
 * of that list to reach the bars active in the current scene. Awake must find the labels and
 * sprites before Start fills them. After that Refresh sets targets and speeds, and Update moves
 * the shown numbers toward them frame by frame. The income groups are hidden again by operations
 * exposed in the constructor and called by name after a delay.
 */
#include "screens/main/ResBar.h"

#include "app/App.h"
#include "assets/StringResMgr.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "design/GameConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/RedDotItem.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/ShopFrame.h"
#include "model/ChangeNotices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/TweenPosition.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
// With no game or no frame manager a screen counts as closed.
bool Open(int id) {
    Game* g = App::Game();
    return g && g->GUIFrameMgr() && g->GUIFrameMgr()->IsActive(id);
}
// A null root, an unknown path and a missing component all give nullptr, so every widget found
// this way is tested before use.
template <class T>
T* At(engine::GameObject* root, const char* path) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}
// Without a current user the total reads as 0, the same as an empty purse.
int64_t TotalCashNow() {
    auto u = UserLookup::Current();
    return u && u->viewUser ? u->Company().Cash() : 0;
}
int32_t ManaNow() {
    auto u = UserLookup::Current();
    return u && u->viewUser ? u->viewUser->mana : 0;
}
// Every bar alive, in the order they were made.
std::vector<ResBar*>& AllBars() {
    // Built on the first call, so the list exists before the first bar's constructor adds to it.
    static std::vector<ResBar*> bars;
    return bars;
}
}  // namespace

void ResBar::ForEvery(const std::function<void(ResBar&)>& op) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    const std::vector<engine::GameObject*> roots = e->scene().GetRootGameObjects();
    const std::vector<ResBar*> bars = AllBars();  // a call may make or end a bar
    for (ResBar* bar : bars) {
        // An earlier op may have destroyed this bar, leaving its pointer in the copy dangling. The
        // live list is asked before the pointer is first used. Bars made during the walk are not
        // in the copy and wait for the next call.
        if (std::find(AllBars().begin(), AllBars().end(), bar) == AllBars().end()) continue;
        engine::GameObject* o = bar->gameObject();
        // The last test matters when one object carries several ResBar components: the one
        // GetComponent returns is served, the others are passed over.
        if (!o || !o->activeInHierarchy() || o->tag() != "resbar" || o->GetComponent<ResBar>() != bar) continue;
        // Climbs to the topmost parent, because the scene lists just its roots. A bar whose root
        // is not among those fetched before the loop is skipped.
        engine::GameObject* root = o;
        while (root->parent()) root = root->parent();
        if (std::find(roots.begin(), roots.end(), root) != roots.end()) op(*bar);
    }
}

void ResBar::OnChange(const ChangeNotice& n) {
    if (n.what == Change::Resources) UIUtil::RefreshResbarResource();
    if (n.what != Change::Income) return;
    // The city investments' income takes every bar's second line.
    const auto amount = static_cast<int32_t>(n.value);
    ForEvery([&](ResBar& bar) {
        // The two lines have their own groups and hide timers, so a city income and another one
        // can be on show together.
        if (n.id == GameConfig::CoinWay::cw_city_investIncome) bar.ShowIncome2(amount, n.id);
        else bar.ShowIncome(amount, n.id);
    });
}

// Without this, ForEvery would follow a pointer to a destroyed bar.
ResBar::~ResBar() { std::erase(AllBars(), this); }

ResBar::ResBar() {
    AllBars().push_back(this);
    ExposeOperation("RefreshBuyBtn", [this](const engine::Variant&) { RefreshBuyBtn(); });
    ExposeOperation("Refresh", [this](const engine::Variant&) { Refresh(); });
    ExposeOperation("RrefreshRedDot", [this](const engine::Variant&) { RrefreshRedDot(); });
    ExposeOperation("ClickLevel", [this](const engine::Variant&) { ClickLevel(); });
    ExposeOperation("ShowTimeAccelerationEffect", [this](const engine::Variant&) { ShowTimeAccelerationEffect(); });
    ExposeOperation("HideTimeAccelerationEffect", [this](const engine::Variant&) { HideTimeAccelerationEffect(); });
    // ShowIncomeIn schedules this operation by its name, so the string here and the one in
    // ShowIncome must stay equal. The same holds for "HideIncome2" and ShowIncome2.
    ExposeOperation("HideIncome", [this](const engine::Variant&) {
        if (getIncomeGroup) getIncomeGroup->SetActive(false);
    });
    ExposeOperation("HideIncome2", [this](const engine::Variant&) {
        if (getIncomeGroup2) getIncomeGroup2->SetActive(false);
    });
}

// Paths are relative to the bar's own object and must match its template; a widget that is not
// found stays null and its feature is quietly left out.
void ResBar::Awake() {
    engine::GameObject* r = gameObject();
    dateTimeLabel = At<engine::UILabel>(r, "bar_bg/bg/lb_time");
    playerCashLabel = At<engine::UILabel>(r, "bar_bg/bg/coinGroup/lb_cash");
    playerDiamondLabel = At<engine::UILabel>(r, "bar_bg/bg/manaGroup/lb_mana");
    sp_buyCoin = At<engine::UISprite>(r, "bar_bg/bg/coinGroup/btn_buyCoin");
    collider_buyCoin = At<engine::BoxCollider>(r, "bar_bg/bg/coinGroup/btn_buyCoin");
    sp_buyMana = At<engine::UISprite>(r, "bar_bg/bg/manaGroup/btn_buyMana");
    collider_buyMana = At<engine::BoxCollider>(r, "bar_bg/bg/manaGroup/btn_buyMana");
    sp_bg = At<engine::UISprite>(r, "bar_bg/bg");
    sp_scrollScreenBg = At<engine::UISprite>(r, "bar_bg/bg/scrollScreen/bg");
    lb_lv = At<engine::UILabel>(r, "bar_bg/bg/lvBg/lb_lv");
    lb_VIP = At<engine::UILabel>(r, "bar_bg/bg/lb_VIP");
    getIncomeGroup = r->Find("getIncomeGroup");
    tp_getIncome = At<engine::TweenPosition>(r, "getIncomeGroup");
    lb_incomeCount = At<engine::UILabel>(r, "getIncomeGroup/lb_incomeCount");
    lb_incomeType = At<engine::UILabel>(r, "getIncomeGroup/lb_incomeType");
    getIncomeGroup2 = r->Find("getIncomeGroup2");
    tp_getIncome2 = At<engine::TweenPosition>(r, "getIncomeGroup2");
    lb_incomeCount2 = At<engine::UILabel>(r, "getIncomeGroup2/lb_incomeCount");
    lb_incomeType2 = At<engine::UILabel>(r, "getIncomeGroup2/lb_incomeType");
    timeAccelerationEffect = r->Find("timeAccelerationEffect");
    freeManaRedDot = At<RedDotItem>(r, "bar_bg/bg/manaGroup/freeManaRedDot");
}

// The counters start at the present totals, so the Refresh below finds no difference and the bar
// does not count up from zero. RefreshBuyBtn comes first because Refresh reads the bValid4Buy it
// sets.
void ResBar::Start() {
    const int64_t cash = TotalCashNow();
    lastCash = static_cast<double>(cash);
    lastDiamond = ManaNow();
    if (playerCashLabel) playerCashLabel->SetText(UIUtil::GetCashString(cash));
    if (playerDiamondLabel) playerDiamondLabel->SetText(std::to_string(ManaNow()));
    RefreshBuyBtn();
    Refresh();
    FitBackground();
}

// Meant to run once per bar: on a notched screen the height is added to the present height, so a
// second call would make the background grow again.
void ResBar::FitBackground() {
    engine::GameObject* parent = gameObject()->parent();
    auto* frame = parent ? parent->GetComponent<engine::UIWidget>() : nullptr;
    if (!frame || !sp_bg) return;
    sp_bg->SetWidth(frame->width());
    if (UIUtil::IsIOSBangScreen())
        sp_bg->SetHeight(sp_bg->height() + static_cast<int32_t>(UIUtil::saveAreaModifier) + 10);
    if (!sp_scrollScreenBg) return;
    sp_scrollScreenBg->SetWidth(frame->width());
    // The strip is the panel that clips the scrolling texts; its background is its first widget.
    engine::GameObject* strip = sp_scrollScreenBg->gameObject()->parent();
    if (!strip) strip = sp_scrollScreenBg->gameObject();
    // Half the background's height downward, for example -50 for a height of 100. It has to follow
    // the height change above to use the final size.
    strip->transform()->SetLocalPosition(engine::Vector3(0.0f, -static_cast<float>(sp_bg->height()) / 2.0f, 0.0f));
}

// The sign of d gives the direction, its size the step. A gain of 2500 falls under 10000 and runs
// at 5000 a second, so it takes half a second; a loss of exactly 100 is already in the second step
// and gives -500. From 100000 on the speed stays at 500000, so a gain of 5 million counts for ten
// seconds.
int64_t ResBar::CashSpeed(int64_t d) {
    const int64_t a = d < 0 ? -d : d;
    const int64_t s = a < 100 ? 50 : a < 1000 ? 500 : a < 10000 ? 5000 : a < 100000 ? 50000 : 500000;
    return d < 0 ? -s : s;
}

// Same steps as CashSpeed but capped at 5000: a gain of 1200 is counted in about a quarter of a
// second.
int32_t ResBar::ManaSpeed(int64_t d) {
    const int64_t a = d < 0 ? -d : d;
    const int32_t s = a < 100 ? 50 : a < 1000 ? 500 : 5000;
    return d < 0 ? -s : s;
}

void ResBar::RefreshBuyBtn() {
    Game* g = App::Game();
    const bool iap = g && g->IsIAPEnabled();
    // With purchases enabled either the city screen or the main screen will do; without them it
    // must be the main screen. The tests that follow can only take the permission away, so their
    // order does not matter.
    bool usable =
        iap ? (Open(GUIFrameID::CityDetailFrame) || Open(GUIFrameID::MainUIFrame)) : Open(GUIFrameID::MainUIFrame);
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    if (guide && guide->IsDoingGuide()) usable = false;
    if (Open(GUIFrameID::EventEntranceFrame) || Open(GUIFrameID::IAPShopFrame)) usable = false;
    // While the guide is enabled, buying stays locked until guide 51003 is done, even when no
    // guide is running.
    if (guide && guide->bEnable && !guide->IsGuideDone(51003)) usable = false;
    bValid4Buy = usable;
    // Sprite and collider switch together, so a hidden button leaves no area that still takes
    // taps.
    for (engine::Component* c :
         {static_cast<engine::Component*>(sp_buyCoin), static_cast<engine::Component*>(collider_buyCoin),
          static_cast<engine::Component*>(sp_buyMana), static_cast<engine::Component*>(collider_buyMana)})
        if (c) c->SetEnabled(usable);
}

// Sets goals for Update and leaves the number labels alone; the level and VIP labels change at
// once.
void ResBar::Refresh() {
    const int64_t cash = TotalCashNow();
    // Compares with the number on show, not with the last target, so a call in mid-count works out
    // the speed again from what is left. Counting from 1000 to 9000 starts at 5000 a second; a
    // call when 8500 is shown sees 500 left and slows to 500 a second.
    if (lastCash != static_cast<double>(cash)) {
        bCashChanged = true;
        destCash = cash;
        numberDeltaPerSec = CashSpeed(static_cast<int64_t>(static_cast<double>(cash) - lastCash));
    }
    const int32_t mana = ManaNow();
    if (lastDiamond != mana) {
        destMana = mana;
        bManaChanged = true;
        numberDeltaPerSecForMana = ManaSpeed(static_cast<int64_t>(mana - lastDiamond));
    }
    auto u = UserLookup::Current();
    if (u && u->viewUser) {
        if (lb_lv) lb_lv->SetText(std::to_string(u->Company().Level()));
        // This switches the VIP label on for a level above 0 and does nothing at level 0, so the
        // label then keeps the state it had.
        if (lb_VIP && u->viewUser->VipLevel > 0) lb_VIP->SetEnabled(true);
    }
    // While buying is locked the red dots keep their last state.
    if (bValid4Buy) RrefreshRedDot();
}

// Also passes the refresh on to the main screen and the shop, each when it is open.
void ResBar::RrefreshRedDot() {
    if (freeManaRedDot) freeManaRedDot->RefreshNumber(0);
    if (Open(GUIFrameID::MainUIFrame) && MainUIFrame::Instance) MainUIFrame::Instance->RefreshIapShopRedDot();
    if (Open(GUIFrameID::ShopUIFrame)) ShopFrame::RefreshRedDot();
}

void ResBar::Update() {
    if (dateTimeLabel)
        if (Clock* c = App::TimeClock()) {
            // Minutes since midnight of the world clock, so 14:05 becomes 845; one number is
            // enough to tell whether the text is out of date.
            const int32_t minute = c->WorldHour() * 60 + c->WorldMinute();
            if (minute != dateTextMinute_ || dateText_.empty()) {
                dateText_ = UIUtil::Num2Time(c->WorldHour()) + ": " + UIUtil::Num2Time(c->WorldMinute());
                dateTextMinute_ = minute;
            }
            dateTimeLabel->SetText(dateText_);
        }
    // The counters run in real time, whatever the game clock's speed.
    const double dt = engine::Time::unscaledDeltaTime;
    if (bCashChanged) {
        // The running value is a double to keep fractions: at 50 a second and 0.016 seconds a
        // frame the step is 0.8, which an integer would lose every time.
        lastCash += dt * static_cast<double>(numberDeltaPerSec);
        const double dest = static_cast<double>(destCash);
        // A falling count ends at or below its target, a rising one at or above it, and then takes
        // the exact target. At 9990 a step of 80 gives 10070, which becomes 10000 if that is the
        // goal, so no overshoot is shown.
        if (numberDeltaPerSec <= 0 ? lastCash <= dest : lastCash >= dest) {
            lastCash = dest;
            bCashChanged = false;
        }
        // The fraction is cut off, not rounded, so 9990.8 is shown as 9990.
        if (playerCashLabel)
            playerCashLabel->SetText(UIUtil::GetCashString(static_cast<int64_t>(std::trunc(lastCash))));
    }
    if (bManaChanged) {
        // Same movement and stop as for the cash, with its own flag, target and speed, so both
        // counters can run at once.
        lastDiamond += dt * numberDeltaPerSecForMana;
        if (numberDeltaPerSecForMana <= 0 ? lastDiamond <= destMana : lastDiamond >= destMana) {
            lastDiamond = destMana;
            bManaChanged = false;
        }
        if (playerDiamondLabel)
            playerDiamondLabel->SetText(std::to_string(static_cast<int64_t>(std::trunc(lastDiamond))));
    }
}

void ResBar::ClickLevel() {
    Game* g = App::Game();
    NewbieGuideMgr* guide = g ? g->NewbieGuideMgr() : nullptr;
    auto u = UserLookup::Current();
    const int32_t level = u && u->viewUser ? u->Company().Level() : 0;
    // At level 1, with the guide enabled but not running, the tap is ignored. Without a user the
    // level reads 0, so this test lets the tap through.
    if (guide && guide->bEnable && level == 1 && !guide->IsDoingGuide()) return;
    if (guide) guide->CheckNewBieGuide("lvBg");
    if (g && g->GUIFrameMgr()) g->GUIFrameMgr()->Active(GUIFrameID::LevelPreviewFrame);
}

void ResBar::ShowIncomeIn(engine::GameObject* group, engine::TweenPosition* tween, engine::UILabel* countLabel,
                          engine::UILabel* typeLabel, int32_t count, int32_t type, const char* hideOp) {
    // Leaves before the timer is set, since there would be nothing to hide.
    if (!group) return;
    group->SetActive(true);
    if (countLabel) countLabel->SetText(std::string("+").append(std::to_string(count)));
    if (typeLabel)
        typeLabel->SetText(StringResMgr::Current().GetMutiText(
            type == GameConfig::CoinWay::cw_airportAdv ? "advRent" : "investIncome"));
    // Going back to the beginning lets an income that arrives during the pop-up play the movement
    // afresh.
    if (tween) {
        tween->SetEnabled(true);
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    // Drops the hide still waiting from an earlier income. With incomes at 0 and 1.5 seconds the
    // group stays until 3.5; without the cancel it would vanish at 2, half a second after the
    // second one.
    CancelInvoke(hideOp);
    Invoke(hideOp, 2.0f);
}

void ResBar::ShowIncome(int32_t count, int32_t type) {
    ShowIncomeIn(getIncomeGroup, tp_getIncome, lb_incomeCount, lb_incomeType, count, type, "HideIncome");
}
void ResBar::ShowIncome2(int32_t count, int32_t type) {
    ShowIncomeIn(getIncomeGroup2, tp_getIncome2, lb_incomeCount2, lb_incomeType2, count, type, "HideIncome2");
}

void ResBar::ShowTimeAccelerationEffect() {
    if (timeAccelerationEffect) timeAccelerationEffect->SetActive(true);
}
void ResBar::HideTimeAccelerationEffect() {
    if (timeAccelerationEffect) timeAccelerationEffect->SetActive(false);
}
