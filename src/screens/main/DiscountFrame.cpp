/*
 * Picks at most one of four fixed offers for the player's login day and carries it through to a
 * purchase or a recruit. `CheckAvailable` sets `currentInfo`, and the view, `OnActivated` and
 * `Try2GetMsg` all work from it. A type 1 offer goes straight to the store and closes the window.
 * A type 2 offer plays an advert, after which `OnAdv2RecruitDone` leaves the drawn person in
 * `recruitResultPeopleId` for `HireStaffMsg` or `CloseRecruitMsg` to settle. The user's
 * `discountChanceUsed` flag keeps a spent offer from being chosen again.
 */
#include "screens/main/DiscountFrame.h"

#include "gui/ScreenWatch.h"
#include "screens/main/FrameCommands.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "assets/SoundControl.h"
#include "assets/StringResMgr.h"
#include "gui/GUIFrameMgr.h"
#include "gui/GUIMsgMgr.h"
#include "gui/UIUtil.h"
#include "design/GameDesignHolder.h"
#include "design/NPCDialog.h"
#include "design/PeopleConfig.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"
#include "online/DiscountIAPInfo.h"
#include "online/AdsMgr.h"
#include "online/IAPMgr.h"
#include "save/SaveLoadMgr.h"
#include "screens/main/MainUIFrame.h"

#include "engine/core/TimeSpan.h"

namespace {
// The NPC line a newly hired person speaks.
constexpr int32_t kEmployContext = 1;
constexpr int64_t kOfferTicks = engine::TimeSpan::TicksPerHour;

// Gives 0 when there is no app or clock, so callers must not take the result as a real time during
// startup or shutdown.
int64_t NowTicks() {
    Clock* c = App::Instance() ? App::TimeClock() : nullptr;
    return c ? c->Now().Ticks() : 0;
}
void SaveCurrentSlot() {
    Game* g = App::Game();
    SaveLoadMgr::SaveUserData(g ? g->currentSaveSlotId : 0);
}
}  // namespace

DiscountFrame::DiscountFrame(int id) : GUIFrame(id) {
    windowType = EWindowType::window;
    needBlurScene = false;
    Instance = this;
    auto offer = [this](int32_t id, int32_t type, int32_t day, int32_t item1, int32_t item2, bool bought, bool noAd,
                        bool vip, int32_t maxElites) {
        // The braces fill the struct by position, so the parameter order here must follow its
        // field order.
        auto i = std::make_shared<DiscountIAPInfo>();
        *i = DiscountIAPInfo{id, type, day, item1, item2, bought, noAd, vip, maxElites};
        discountInfos.push_back(std::move(i));
    };
    // Two rows share day 4 but differ in the no-advert flag, which `CheckAvailable` compares with
    // `bSkipAdv`, so a player can match 1003 or 1004, not both.
    offer(1001, 2, 2, 0, 0, false, false, false, 8);
    offer(1002, 1, 3, 7007, 7017, true, false, false, 0);
    offer(1003, 1, 4, 7009, 7016, true, true, false, 0);
    offer(1004, 2, 4, 0, 0, true, false, false, 8);
}

// Clears the shared pointer only while it still names this frame, so destroying an old frame does
// not drop a newer one.
DiscountFrame::~DiscountFrame() {
    if (Instance == this) Instance = nullptr;
}

const FrameCommandTable<DiscountFrame>& DiscountFrame::Commands() {
    static const FrameCommandTable<DiscountFrame> table = {
        {"CloseDiscountlMsg", [](DiscountFrame& f, GUIMsg&) { f.CloseDiscountlMsg(); }},
        {"CloseRecruitMsg", [](DiscountFrame& f, GUIMsg&) { f.CloseRecruitMsg(); }},
        {"HireStaffMsg", [](DiscountFrame& f, GUIMsg&) { f.HireStaffMsg(); }},
        {"Try2GetMsg", [](DiscountFrame& f, GUIMsg&) { f.Try2GetMsg(); }},
    };
    return table;
}

void DiscountFrame::RegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::RegisterHandlers(mgr);
    RegisterFrameCommands(*this, mgr, Commands());
}

void DiscountFrame::UnRegisterHandlers(GUIMsgMgr* mgr) {
    GUIFrame::UnRegisterHandlers(mgr);
    UnRegisterFrameCommands(*this, mgr, Commands());
}

// `currentInfo` is cleared first, so each early return (no user, company below level 3) means no
// offer.
void DiscountFrame::CheckAvailable() {
    currentInfo = nullptr;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser || u->Company().Level() < 3) return;
    const PBViewUser& p = *u->viewUser;
    const bool anyBought = !p.purchaseItemBought.IsNull() && !p.purchaseItemBought.empty();
    // A matched offer: new ones start their hour now; one used is no offer at all. The hour is
    // only a countdown: it stops at zero and leaves the offer standing.
    auto book = [&](const std::shared_ptr<DiscountIAPInfo>& info) {
        currentInfo = info;
        // A true result is saved at once; only on false does the used flag decide whether the
        // match stands.
        if (u->OfferDiscount(info->id, NowTicks())) {
            SaveLoadMgr::SaveUserData(0);
        } else if (p.discountChanceUsed) {
            currentInfo = nullptr;
        }
    };
    for (const auto& info : discountInfos) {
        if (info->loginDayz != p.loginDayz) continue;
        if (info->type == 2) {
            if (info->noAd == p.bSkipAdv && info->anyItemBought == anyBought &&
                u->GetStaffCount(2) <= info->condition2) {
                // A type 2 match ends the search even if `book` has just cleared it as used,
                // whereas type 1 rows let the loop run on.
                book(info);
                return;
            }
        } else if (info->type == 1) {
            // A later purchase offer that matches replaces an earlier one.
            if (info->noAd == p.bSkipAdv && info->vip == (p.VipLevel > 0)) book(info);
        }
    }
}

// An offer that appeared 20 minutes ago has 40 minutes left; after 90 minutes the result is minus
// 30, which the view's text shows as zero.
int64_t DiscountFrame::GetTimeLeft() const {
    auto u = CurrentUserDataSys();
    const int64_t appear = u && u->viewUser ? u->viewUser->discountChanceAppearTick : 0;
    return appear + kOfferTicks - NowTicks();
}

// The view is filled before the flag is touched. `currentInfo` stays set after a type 1 offer is
// marked used, so the purchase button still works while the window is open.
void DiscountFrame::OnActivated() {
    GUIFrame::OnActivated();
    CallWapperFunction("Init");
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    u->discountInfoShownOnce = true;
    if (currentInfo && currentInfo->type == 1) {
        // A discounted purchase is offered once.
        u->SetDiscountChanceUsed(true);
        SaveLoadMgr::SaveUserData(0);
    }
}

// The offer is tested before the tap guard, so a tap with nothing to offer does not reach the
// guard. The advert branch leaves the window open, because the recruit result is shown in it.
void DiscountFrame::Try2GetMsg() {
    if (!currentInfo || !tapGuard.Pass("Try2GetMsg")) return;
    if (currentInfo->type == 2) {
        if (AdsMgr::instance) AdsMgr::instance->TryShowRewardAd("recruit");
        return;
    }
    Game* g = App::Game();
    IAPMgr* store = g ? g->PurchaseMgr() : nullptr;
    auto item = store ? store->GetPurchaseItemByItemId(currentInfo->iapItemId2) : nullptr;
    if (!item) return;
    store->Buy(item->productId);
    if (g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

// Static, so the grant can arrive with no window: the chance is spent and the draw made either
// way. The id is kept whenever a frame exists, but the progress is shown only if it is open.
void DiscountFrame::OnAdv2RecruitDone() {
    ScreenWatch::Note("DiscountFrame::adv2RecruitDone");
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    const int32_t type = SysUtil::Dice(50) ? 1 : 0;
    u->SetDiscountChanceUsed(true);
    auto person = u->TryRecruit(type, 2, true, true);
    if (person && Instance) {
        Instance->recruitResultPeopleId = person->id;
        if (Instance->active) Instance->CallWapperFunction("ShowRecruitProgress", {});
    }
    MainUIFrame::Check2ShowDiscountBtn();
}

// An id of 0 means no recruit is waiting, so the message is ignored then.
void DiscountFrame::HireStaffMsg() {
    if (recruitResultPeopleId == 0 || !tapGuard.Pass("HireStaffMsg")) return;
    auto u = CurrentUserDataSys();
    if (!u || !u->viewUser) return;
    if (!u->AddNewEmployee(recruitResultPeopleId)) {
        // Someone already on the payroll: say so and keep the offer for another try.
        u->SetDiscountChanceUsed(false);
        recruitResultPeopleId = 0;
        UIUtil::ShowToast(StringResMgr::Current().GetMutiText("employAlreadyHired"));
        CallWapperFunction("CloseRecruit", {});
        SaveCurrentSlot();
        return;
    }
    // Takes the id and zeroes the field in one step, so a repeated message finds nothing to hire;
    // the local copy is still needed for the spoken line below.
    const int32_t peopleId = std::exchange(recruitResultPeopleId, 0);
    SaveCurrentSlot();
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("employDone"));
    CallWapperFunction("CloseRecruit", {});
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_buyItem", false, 1.0f, false);
    if (auto cfg = GameDesignHolder::Current().GetPeopleConfig(peopleId))
        if (auto line = GameDesignHolder::Current().GetRandomNPCDialog(cfg->type, kEmployContext))
            UIUtil::ShowNPCDialog(StringResMgr::Current().GetMutiText(line->text), cfg->id, nullptr, 0, true);
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
}

// Nothing is given up until the dialog runs the callback. The callback holds `this`, so the frame
// must outlive the dialog. The used flag stays set, so the advert recruit is not offered again.
void DiscountFrame::CloseRecruitMsg() {
    UIUtil::ShowCommonDialog(StringResMgr::Current().GetMutiText("hint_giveup"), [this] {
        recruitResultPeopleId = 0;
        CallWapperFunction("CloseRecruit", {});
        if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
    });
}

void DiscountFrame::CloseDiscountlMsg() {
    if (Game* g = App::Game(); g && g->GUIFrameMgr()) g->GUIFrameMgr()->DeActive(id);
    MainUIFrame::Check2ShowDiscountBtn();
}
