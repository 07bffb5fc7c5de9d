// Badges following the player data they are bound to, and a tap marking one read.
#include "support/ProgressTestApp.h"

#include "design/MainTaskConfig.h"
#include "gui/RedDotItem.h"
#include "gui/RedDotResponder.h"
#include "model/DataSysUser.h"
#include "model/MailData.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"

#include "engine/ui/BoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"

class RedDotItemTest : public ProgressTestApp {
protected:
    // A badge of a kind on a tappable button under the UI root.
    RedDotItem* Badge(RedDotItem::DataType kind) {
        engine::GameObject* button = engine::GameObject::Create("btn", UITestUtil::UIRootObject());
        button->AddComponent<engine::UIWidget>()->SetWidth(200);
        button->AddComponent<engine::BoxCollider>();
        button->AddComponent<engine::UIButton>();
        engine::GameObject* dot = engine::GameObject::Create("dot", button);
        auto* item = dot->AddComponent<RedDotItem>();
        item->dataSrc = kind;
        button->AddComponent<RedDotResponder>();
        return item;
    }
    static bool Shown(RedDotItem* b, int data = 0) {
        b->RefreshNumber(data);
        return b->gameObject()->activeSelf();
    }
};

TEST_F(RedDotItemTest, BadgesFollowTheirConditions) {
    using K = RedDotItem::DataType;
    auto& u = *user().viewUser;
    EXPECT_FALSE(Shown(Badge(K::NewFood)));
    EXPECT_FALSE(Shown(Badge(K::NewDishLearned)));

    RedDotItem* mail = Badge(K::newMail);
    EXPECT_FALSE(Shown(mail));
    auto m = std::make_shared<MailData>();
    user().allMails.Add(m);
    EXPECT_TRUE(Shown(mail));
    m->hasRead = true;
    EXPECT_FALSE(Shown(mail));

    RedDotItem* notice = Badge(K::settingNotice);
    u.bSettingNoticeRead = false;
    company().currentLevel = 3;
    EXPECT_FALSE(Shown(notice));  // above level 3 only
    company().currentLevel = 4;
    EXPECT_TRUE(Shown(notice));
    u.bSettingNoticeRead = true;
    EXPECT_FALSE(Shown(notice));

    // The elite-recruit advert needs five adverts watched today.
    RedDotItem* elite = Badge(K::ad4Elite);
    RedDotItem* either = Badge(K::freeManaAndAd4Elite);
    u.timesLeftForAdv2Mana = 0;  // no free diamonds on offer
    u.timeslLeftForAdv2Recruit2 = 1;
    u.advTimesToday = 4;
    EXPECT_FALSE(Shown(elite));
    EXPECT_FALSE(Shown(either));
    u.advTimesToday = 5;
    const bool recruitable = user().CanGetNewEmployee(0, 2) || user().CanGetNewEmployee(1, 2);
    EXPECT_EQ(Shown(elite), recruitable);
    EXPECT_EQ(Shown(either), recruitable);  // one of its two conditions is enough
}

TEST_F(RedDotItemTest, TheReviewBadgeWaitsForTheReviewFunctionAndATapReadsIt) {
    auto route = AddRoute(20001);
    ClearUI();  // the dialogs the new route opened
    route->newReviewCount = 3;
    RedDotItem* badge = Badge(RedDotItem::DataType::PassengerMsg);
    user().viewUser->bReview = false;
    EXPECT_FALSE(Shown(badge));
    user().viewUser->bReview = true;
    ASSERT_TRUE(Shown(badge));
    EXPECT_EQ(badge->lb_number, nullptr);  // no label in this badge: nothing to write
    engine::GameObject* hit = engine::UICamera::TapObject(badge->gameObject()->transform()->parent()->gameObject());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "btn");
    EXPECT_EQ(route->newReviewCount, 0);
    EXPECT_FALSE(badge->gameObject()->activeSelf());
}

// A campaign's badge counts the tasks of its screen's list that are done and whose
// reward is not taken yet.
TEST_F(RedDotItemTest, CampaignBadgesCountDoneTasksWhoseRewardIsNotTaken) {
    using K = RedDotItem::DataType;
    auto& u = *user().viewUser;
    Commersial1Frame first;
    Commersial2Frame second;
    auto task = [](int32_t id, int32_t adverts) {
        auto t = std::make_shared<MainTaskConfig>();
        t->id = id;
        t->category = 502;  // adverts watched today
        t->count = adverts;
        return t;
    };
    struct Case {
        K kind;
        std::vector<std::shared_ptr<MainTaskConfig>>& tasks;
        engine::List<int32_t>& taken;
    };
    for (const Case& c : {Case{K::commerisial1Task, first.tasks, u.commersialType1TaskDone},
                          Case{K::commerisial2Task, second.tasks, u.commersialType2TaskDone}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        RedDotItem* badge = Badge(c.kind);
        c.taken = engine::List<int32_t>::Empty();
        c.tasks.clear();
        u.advTimesToday = 2;
        EXPECT_FALSE(Shown(badge)) << "no task listed";
        c.tasks = {task(801, 2), task(802, 3)};
        EXPECT_TRUE(Shown(badge));
        EXPECT_EQ(badge->Count(0), 1);
        u.advTimesToday = 3;
        EXPECT_EQ(badge->Count(0), 2);
        c.taken.Add(801);
        EXPECT_EQ(badge->Count(0), 1) << "a taken reward no longer counts";
        c.taken.Add(802);
        EXPECT_FALSE(Shown(badge));
    }
}
