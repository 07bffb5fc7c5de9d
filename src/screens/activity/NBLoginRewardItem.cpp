/*
 * Drives one day's entry of the login reward from two flags that Init derives from the user's
 * record. OnClick tests those flags, lets Grant pay, and only after a successful payment updates
 * the flag, the record, the banner and the save. Init also replaces day 3's reward id, so it has
 * to run before a click or a preview can use that id. The preview only fills and shows a card and
 * changes nothing in the record.
 */
#include "screens/activity/NBLoginRewardItem.h"

#include "app/App.h"
#include "app/Game.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "design/UnlockConfig.h"
#include "gui/GUIFrameID.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelAccess.h"
#include "model/PBViewUser.h"
#include "online/HttpHandler.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace {
std::string Text(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
// The crew member of day 3: a better one where the store sells packs.
constexpr int32_t kDay3CrewIAP = 112043;
constexpr int32_t kDay3Crew = 112037;
}  // namespace

NBLoginRewardItem::NBLoginRewardItem() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
    ExposeOperation("ShowEmployeePreview", [this](const engine::Variant&) { ShowEmployeePreview(); });
    ExposeOperation("OnHireDialogDone", [this](const engine::Variant&) { OnHireDialogDone(); });
}

// The current member values are passed as defaults. For day 3 the id read here is overwritten in
// Init, and bReceived is recomputed there for any day once a user exists.
void NBLoginRewardItem::ReadProps(const engine::PropertyBag& p) {
    day = p.GetInt("day", day);
    rewardItemId = p.GetInt("rewardItemId", rewardItemId);
    rewardCount = p.GetInt("rewardCount", rewardCount);
    bReceived = p.GetBool("bReceived", bReceived);
    lb_day = p.Get<engine::UILabel>("lb_day");
    lb_itemName = p.Get<engine::UILabel>("lb_itemName");
    sp_banner = p.Get<engine::UISprite>("sp_banner");
    lb_bannerText = p.Get<engine::UILabel>("lb_bannerText");
    previewGroup = p.GetObject("previewGroup");
    lb_roleName = p.Get<engine::UILabel>("lb_roleName");
    lb_charm = p.Get<engine::UILabel>("lb_charm");
    lb_strength = p.Get<engine::UILabel>("lb_strength");
    lb_salary = p.Get<engine::UILabel>("lb_salary");
    lb_btn = p.Get<engine::UILabel>("lb_btn");
    skillGrid = p.Get<engine::UIGrid>("skillGrid");
    lb_skill = p.Get<engine::UILabel>("lb_skill");
    tw_day = p.Get<engine::UITweener>("tw_day");
}

// With loginDayz 2 and loginDayRewardStatus 1, day 1 shows the banner, day 2 is available and its
// label animates, and day 3 is neither taken nor available. Without a user both flags stay as they
// were, so bAvailable keeps its initial false.
void NBLoginRewardItem::Init() {
    auto user = CurrentUserDataSys();
    if (!user) return;
    const PBViewUser& u = *user->viewUser;
    if (day == 3) {
        Game* game = App::Instance() ? App::Game() : nullptr;
        // The condition groups as (game && IsIAPEnabled()), so a missing game selects kDay3Crew.
        rewardItemId = game && game->IsIAPEnabled() ? kDay3CrewIAP : kDay3Crew;
    }
    // Every day's taking is kept in the record (the last day taken), day 3's too.
    bReceived = u.loginDayRewardStatus >= day;
    bAvailable = u.loginDayz >= day;
    if (bReceived) ShowBanner();
    else if (engine::UISprite* b = sp_banner.Get()) b->gameObject()->SetActive(false);
    if (engine::UILabel* l = lb_day.Get()) l->SetText(Text("cn_number") + std::to_string(day) + Text("day"));
    if (engine::UITweener* t = tw_day.Get()) {
        t->SetEnabled(bAvailable && !bReceived);
        if (t->enabled()) t->PlayForward();
    }
}

void NBLoginRewardItem::ShowBanner() {
    if (engine::UISprite* b = sp_banner.Get()) b->gameObject()->SetActive(true);
    if (engine::UILabel* l = lb_bannerText.Get()) l->SetText(Text("banner_alreadyGot"));
}

// Payment comes first, and each failure returns before the notification is prepared, so the player
// is not told of a reward that was not given.
bool NBLoginRewardItem::Grant() {
    auto user = CurrentUserDataSys();
    if (!user) return false;
    UnlockConfig entry;
    entry.level = 1;
    if (day == 3) {
        auto person = GameDesignHolder::Current().GetPeopleConfig(rewardItemId);
        if (!person || !user->AddNewEmployee(rewardItemId)) return false;
        entry.type = 19;
        entry.functionId = rewardItemId;
        entry.name = Text(person->name);
        entry.count = 1;
    } else {
        if (rewardCount <= 0) return false;
        if (!user->GrantCurrency(rewardItemId, rewardCount, GameConfig::CoinWay::cw_signIn,
                                 GameConfig::ManaWay::mw_signIn))
            return false;
        entry.type = rewardItemId;
        entry.functionId = rewardItemId;
        entry.count = rewardCount;
    }
    // The list is replaced, not extended, so it holds just this reward, and it is filled before
    // the frame is activated.
    UnlockNotificationFrame::unlockFunctions = {entry};
    if (UnlockNotificationFrame::Instance) UnlockNotificationFrame::Instance->bPendingReturn = false;
    if (Game* game = App::Instance() ? App::Game() : nullptr; game && game->GUIFrameMgr())
        game->GUIFrameMgr()->Active(GUIFrameID::UnlockNotification);
    // The result reports the payment alone: it is true even when no frame manager was there to
    // show the notification.
    return true;
}

void NBLoginRewardItem::OnClick() {
    if (bReceived) {
        UIUtil::ShowToast(Text("sys_hint_alreadyGot"));
        return;
    }
    if (day < 1 || day > 3) return;
    if (!bAvailable) {
        UIUtil::ShowToast(Text("sys_hint_notDone"));
        return;
    }
    auto user = CurrentUserDataSys();
    if (!user) return;
    // The entry is marked taken only once its reward has been paid.
    if (!Grant()) {
        UIUtil::ShowToast(Text("hintIvalidItem"));
        return;
    }
    // Setting the flag at once makes a second click end at the first check above, with the
    // "already got" toast instead of another payment.
    bReceived = true;
    user->SetLoginDayRewardTaken(day);
    ShowBanner();
    if (engine::UITweener* t = tw_day.Get()) t->SetEnabled(false);
    SaveLoadMgr::SaveUserData(DataSysUser::CurrentSaveSlot());
}

// Each call flips the card's visibility, and the texts are filled only when the flip has opened
// it. If no people entry matches the id, the card stays open with the texts it had.
void NBLoginRewardItem::ShowEmployeePreview() {
    engine::GameObject* card = previewGroup.Get();
    if (!card) return;
    card->SetActive(!card->activeSelf());
    if (!card->activeSelf()) return;
    auto p = GameDesignHolder::Current().GetPeopleConfig(rewardItemId);
    if (!p) return;
    if (engine::UILabel* l = lb_roleName.Get()) l->SetText(Text(p->name));
    // The number and the bracketed grade both come from p->charm; the grade's colour follows the
    // level computed from that same value. The strength line below is built the same way.
    if (engine::UILabel* l = lb_charm.Get())
        l->SetText(GameConfig::commonTextColorCode + Text("mf_charm") + ":" + std::to_string(p->charm) + " (" +
                   UIUtil::GetAttributeLevelColor(UIUtil::GetCharmLevel(p->charm)) + UIUtil::GetCharmString(p->charm) +
                   ")");
    if (engine::UILabel* l = lb_strength.Get())
        l->SetText(GameConfig::commonTextColorCode + Text("mf_strength") + ":" + std::to_string(p->strength) + " (" +
                   UIUtil::GetAttributeLevelColor(UIUtil::GetStrengthLevel(p->strength)) +
                   UIUtil::GetStrengthString(p->strength) + ")");
    if (engine::UILabel* l = lb_salary.Get())
        l->SetText(HttpHandler::FormatText(Text("employeeSalary"), std::to_string(p->baseSalary)));
    if (engine::UILabel* l = lb_btn.Get()) l->SetText(Text("ui_hire"));
    if (engine::UIGrid* g = skillGrid.Get()) g->Reposition();
}

void NBLoginRewardItem::OnHireDialogDone() {}
