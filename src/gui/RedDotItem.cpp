/*
 * Decides whether a badge is lit by counting what its bound kind of player data calls for and
 * showing the object when the count is not zero. Start and the exposed RefreshNumber operation go
 * through the same count, which looks the user data up afresh. A tap hides the badge until a later
 * refresh counts again, so the badge itself keeps no read state.
 */
#include "gui/RedDotItem.h"
#include "gui/GuiListener.h"

#include "app/App.h"
#include "app/Game.h"
#include "design/MainTaskConfig.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysUser.h"
#include "model/MailData.h"
#include "model/PBViewCompany.h"
#include "model/PBViewUser.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"

namespace {
// Null when the application, the game, its data manager or the user data is not there; Count then
// gives 0.
std::shared_ptr<DataSysUser> User() {
    Game* g = App::Instance() ? App::Game() : nullptr;
    return g && g->DataMgr() ? g->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER) : nullptr;
}

// Reads viewUser and the company unchecked; Count tests both before calling.
bool FreeMana(const DataSysUser& u) {
    return u.viewUser->timesLeftForAdv2Mana >= 1 && u.CanPlayRewardAd("getDiamond") && u.Company().Level() > 2;
}

bool Ad4Elite(const DataSysUser& u) {
    const auto& v = *u.viewUser;
    return u.Company().Level() >= 3 && v.advTimesToday >= 5 && v.timeslLeftForAdv2Recruit2 >= 1 &&
        (u.CanGetNewEmployee(0, 2) || u.CanGetNewEmployee(1, 2));
}
// A campaign's tasks that are done and whose reward is not taken yet.
int UntakenDoneTasks(const DataSysUser& u, const std::vector<std::shared_ptr<MainTaskConfig>>& tasks,
                     const engine::List<int32_t>& taken) {
    // With tasks 1, 2 and 3, of which 1 and 2 are done and 1 is in `taken`, n ends at 1.
    int n = 0;
    for (const auto& t : tasks)
        if (t && u.IsCommersialTaskDone(*t) && !taken.Contains(t->id)) ++n;
    return n;
}
}  // namespace

RedDotItem::RedDotItem() {
    ExposeOperation("RefreshNumber", [this](const engine::Variant& v) { RefreshNumber(v.AsInt()); });
    ExposeOperation("OnRead", [this](const engine::Variant&) { OnRead(); });
}

void RedDotItem::ReadProps(const engine::PropertyBag& p) { dataSrc = static_cast<DataType>(p.GetInt("dataSrc", 0)); }

void RedDotItem::Awake() {
    engine::GameObject* go = gameObject()->Find("lb_number");
    // The badge's own label serves only when there is no child of that name; a child without a
    // label leaves null.
    lb_number = go ? go->GetComponent<engine::UILabel>() : gameObject()->GetComponent<engine::UILabel>();
}

int RedDotItem::Count(int data) const {
    auto user = User();
    if (!user || !user->viewUser || !user->viewUser->myCompany) return 0;
    DataSysUser& u = *user;
    PBViewCompany& c = u.Company();
    switch (dataSrc) {
        case DataType::PassengerMsg: return u.viewUser->bReview ? c.AllNewReviewCount() : 0;
        case DataType::NewAirline: return c.AllNonfunctionalRouteCount();
        case DataType::NewDishLearned:
        case DataType::NewFood: return 0;
        case DataType::FoodStorage:
            // A food id that is low sets the user's count to 1. Later refreshes with 0 skip this
            // test and read the stored count, so the badge stays lit until that count returns to
            // 0.
            if (data > 0 && c.IsFoodLowStorage(data)) u.SetLowStorageFoodTypeCount(1);
            return u.LowStorageFoodTypeCount() != 0 ? 1 : 0;
        case DataType::FoodProduction: return u.IsAnyKitchenLineFull() ? 1 : 0;
        case DataType::SignIn: return u.IsAnySignInOrNBReward2Get() && u.viewUser->bSignIn ? 1 : 0;
        case DataType::staffMood: return u.IsAnyStaffMoodLow() ? 1 : 0;
        case DataType::freeMana: return FreeMana(u) ? 1 : 0;
        case DataType::settingNotice: return !u.viewUser->bSettingNoticeRead && c.Level() > 3 ? 1 : 0;
        case DataType::newMail: {
            int n = 0;
            for (const auto& m : u.allMails) n += m && !m->hasRead;
            return n;
        }
        case DataType::commerisial1Task: {
            const auto* tasks = GuiListener::Get().CampaignTasks(1);
            return tasks ? UntakenDoneTasks(u, *tasks, u.viewUser->commersialType1TaskDone) : 0;
        }
        case DataType::commerisial2Task: {
            const auto* tasks = GuiListener::Get().CampaignTasks(2);
            return tasks ? UntakenDoneTasks(u, *tasks, u.viewUser->commersialType2TaskDone) : 0;
        }
        case DataType::ad4Elite: return Ad4Elite(u) ? 1 : 0;
        case DataType::freeManaAndAd4Elite: return (FreeMana(u) ? 1 : 0) + (Ad4Elite(u) ? 1 : 0);
    }
    // Reached when the template's number matches no kind, since ReadProps casts it unchecked; such
    // a badge is hidden.
    return 0;
}

void RedDotItem::RefreshNumber(int data) {
    const int count = Count(data);
    // The number itself is not shown: counts of 1 and 7 give the same dot.
    if (lb_number) lb_number->SetText(".");
    gameObject()->SetActive(count != 0);
}

void RedDotItem::OnRead() {
    // Only this kind clears its data on reading; the others light up again at the next refresh if
    // their condition still holds.
    if (dataSrc == DataType::PassengerMsg)
        if (auto user = User(); user && user->viewUser && user->viewUser->myCompany)
            user->Company().ClearNewReviewCount();
    gameObject()->SetActive(false);
}
