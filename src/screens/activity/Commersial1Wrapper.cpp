/*
 * Draws one sponsor campaign screen and closes it when its time runs out. Callers reach it by
 * operation name: "Init" fills the shop, the task list and the ticket count, and other names redo
 * single parts after a change. It keeps no campaign data of its own: tickets and tasks come from
 * static calls of Commersial1Frame, shop items and the end date from that frame's live instance,
 * and the rewarded tasks from the user's record. The countdown needs no caller, since FixedUpdate
 * rewrites it and sends the close message once no time is left.
 */
#include "screens/activity/Commersial1Wrapper.h"

#include "app/App.h"
#include "app/Clock.h"
#include "assets/StringResMgr.h"
#include "design/GameDesignHolder.h"
#include "design/MainTaskConfig.h"
#include "design/PeopleConfig.h"
#include "gui/GridEntries.h"
#include "gui/MsgSender.h"
#include "gui/QuickIntMsgItem.h"
#include "gui/UIUtil.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/CommersialTaskItem.h"
#include "screens/activity/commersialRewardItem.h"
#include "gui/FoodViewUtil.h"
#include "screens/operations/recruitResult.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <cstdio>

// The names this view answers to (see gui/ViewNames.h).
namespace {
// Each name here has its ExposeOperation call in the constructor; keep the two lists in step.
constexpr std::string_view kCommersial1WrapperOperations[] = {
    "Init",         "ShowPeopleDetail", "HidePeopleDetail",       "RefreshTicket",
    "RefreshTasks", "RefreshRewards",   "InitLocalizationLabels",
};
}  // namespace
const ViewNames Commersial1Wrapper::kNames{kCommersial1WrapperOperations, {}};

Commersial1Wrapper::Commersial1Wrapper() {
    ExposeOperation("Init", [this](const engine::Variant&) {
        RefreshRewards();
        RefreshTasks();
        RefreshTicket();
    });
    ExposeOperation("ShowPeopleDetail", [this](const engine::Variant& v) { ShowPeopleDetail(v.AsInt()); });
    ExposeOperation("HidePeopleDetail", [this](const engine::Variant&) { HidePeopleDetail(); });
    ExposeOperation("RefreshTicket", [this](const engine::Variant&) { RefreshTicket(); });
    ExposeOperation("RefreshTasks", [this](const engine::Variant&) { RefreshTasks(); });
    ExposeOperation("RefreshRewards", [this](const engine::Variant&) { RefreshRewards(); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
}

void Commersial1Wrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    lb_timeLeft = p.Get<engine::UILabel>("lb_timeLeft");
    lb_ticketCount = p.Get<engine::UILabel>("lb_ticketCount");
    sp_ticket = p.Get<engine::UISprite>("sp_ticket");
    tex_pilot = p.Get<engine::UITexture>("tex_pilot");
    tex_hostress = p.Get<engine::UITexture>("tex_hostress");
    taskGrid = p.Get<engine::UIGrid>("taskGrid");
    emptyGo = p.GetObject("emptyGo");
    taskItemPrefab = p.GetString("taskItemPrefab", taskItemPrefab);
    peopleDetail = p.GetObject("peopleDetail");
    card = p.Get<recruitResult>("card");
    // Cleared first so that a second read does not double the list. An entry that is no
    // commersialRewardItem still takes its place as an empty handle, because RefreshRewards pairs
    // entries with shop items by position.
    rewardItems.clear();
    if (const engine::PropertyValue* v = p.Raw("rewardItems"))
        for (const auto& item : v->items)
            rewardItems.emplace_back(dynamic_cast<commersialRewardItem*>(p.ResolveComponent(
                item, [](engine::Component* c) { return dynamic_cast<commersialRewardItem*>(c) != nullptr; })));
}

void Commersial1Wrapper::RefreshTicket() {
    if (engine::UILabel* l = lb_ticketCount.Get()) l->SetText(std::to_string(Commersial1Frame::TicketCount()));
    if (engine::UISprite* s = sp_ticket.Get())
        s->spriteName = "commersialTicket" + std::to_string(Commersial1Frame::TicketSurfix());
}

// Rebuilds the grid from scratch at each call. `shown` counts just the entries really created, so
// with no user, no grid or no entry made from the prefab, the empty notice appears instead.
void Commersial1Wrapper::RefreshTasks() {
    engine::UIGrid* grid = taskGrid.Get();
    GridEntries::Clear(grid);
    auto user = UserLookup::Current();
    int32_t shown = 0;
    if (grid && user) {
        const auto& done = user->viewUser->commersialType1TaskDone;
        for (const auto& task : Commersial1Frame::Tasks()) {
            // With a task A and its follow-up B, the player sees A until its id is in `done`, then
            // B alone, and neither once both were rewarded.
            if (!task || done.Contains(task->id)) continue;
            // A follow-up task shows once the task before it was rewarded.
            if (task->prevId > 0 && !done.Contains(task->prevId)) continue;
            engine::GameObject* go = GridEntries::Add(grid, taskItemPrefab);
            if (!go) continue;
            go->SetName("bond_" + std::to_string(grid->gameObject()->childCount()));
            if (auto* item = go->GetComponent<CommersialTaskItem>()) item->Init(task, this, 1);
            ++shown;
        }
    }
    if (engine::GameObject* e = emptyGo.Get()) e->SetActive(shown == 0);
    if (grid) FoodView::ScrollGridToTop(grid->gameObject(), 15.0f);
    GridEntries::Done(grid);
}

void Commersial1Wrapper::RefreshRewards() {
    Commersial1Frame* frame = Commersial1Frame::Instance;
    if (!frame) return;
    const GameDesignHolder& design = GameDesignHolder::Current();
    // Entry i shows shop item i, and the shorter of the two lists ends the loop, so spare entries
    // keep what they had.
    for (size_t i = 0; i < rewardItems.size() && i < frame->items.size(); ++i) {
        const PurchasableItem& item = frame->items[i];
        if (commersialRewardItem* entry = rewardItems[i].Get()) entry->Init(item, this, 1);
        // For reward type 19 `rewardCount` is not an amount but a person's id, which picks the
        // portrait below and goes into its click message.
        if (item.rewardType != 19) continue;
        auto person = design.GetPeopleConfig(item.rewardCount);
        if (!person) continue;
        engine::UITexture* avatar = person->type == 0 ? tex_pilot.Get() : tex_hostress.Get();
        if (!avatar) continue;
        avatar->mainTexture = "Textures/test/" + person->SpriteName();
        if (auto* send = avatar->gameObject()->GetComponent<QuickIntMsgItem>()) send->msgData = item.rewardCount;
    }
}

// An id without a configuration leaves the panel as it is, open or closed.
void Commersial1Wrapper::ShowPeopleDetail(int32_t peopleId) {
    auto person = GameDesignHolder::Current().GetPeopleConfig(peopleId);
    if (!person) return;
    if (engine::GameObject* d = peopleDetail.Get()) d->SetActive(true);
    if (recruitResult* c = card.Get()) c->Refresh(person, false, true);
}

void Commersial1Wrapper::HidePeopleDetail() {
    if (engine::GameObject* d = peopleDetail.Get()) d->SetActive(false);
}

bool Commersial1Wrapper::RefreshTimeLeft() {
    Commersial1Frame* frame = Commersial1Frame::Instance;
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    // Without a frame or a clock the answer is true, so that a time that cannot be read is not
    // taken for the campaign's end.
    if (!frame || !clock) return true;
    const engine::TimeSpan left = frame->endDt - clock->Now();
    const StringResMgr& s = StringResMgr::Current();
    char mmss[8];
    std::string text;
    // The largest unit that is not zero picks the format: 2 days 3 hours 20 minutes shows days and
    // hours (2 and 3), while 3 hours 20 minutes shows the hours alone. Less than one full second
    // left falls through to false.
    if (left.Days() > 0) {
        text = std::to_string(left.Days()) + s.GetMutiText("mf_day") + std::to_string(left.Hours()) +
            s.GetMutiText("mf_hour");
    } else if (left.Hours() > 0) {
        text = std::to_string(left.Hours()) + s.GetMutiText("mf_hour");
    } else if (left.Minutes() > 0) {
        std::snprintf(mmss, sizeof mmss, "%02d", left.Minutes());
        text = mmss + s.GetMutiText("mf_minute");
    } else if (left.Seconds() > 0) {
        std::snprintf(mmss, sizeof mmss, "%02d", left.Seconds());
        text = mmss + s.GetMutiText("mf_second");
    } else {
        return false;
    }
    if (engine::UILabel* l = lb_timeLeft.Get()) l->SetText(text);
    return true;
}

// `bEnded` is tested first and set before the toast and the message, so both go out once although
// this runs at every fixed step.
void Commersial1Wrapper::FixedUpdate() {
    if (bEnded || RefreshTimeLeft()) return;
    // The campaign has ended while its screen is open.
    bEnded = true;
    UIUtil::ShowToast(StringResMgr::Current().GetMutiText("commersialUI3"));
    auto msg = std::make_shared<QuickParamMsg>("CloseCommersialMsg");
    msg->_int = 1;
    MsgSender::Send(msg);
}
