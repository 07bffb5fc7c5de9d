// The new players' login reward entries on their template, tapped through the UI
// camera: a day is taken once, only when reached, and pays what it shows.
#include "screens/ActivityFixture.h"

#include "design/GameDesignHolder.h"
#include "gui/GUIFrameID.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/NBLoginRewardItem.h"
#include "screens/activity/UnlockNotificationFrame.h"

#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"

namespace {
// Builds a row of three reward entries from their template and taps their buttons through the UI
// camera. The player's record drives the entries: loginDayz says how many days are reached and
// loginDayRewardStatus which were taken, so tests set both before MakeRow.
class NBLoginRewardItemTest : public ActivityFixture {
protected:
    // A row of the three days, as a screen template would hold them.
    void MakeRow() {
        // A second call stands for the next start. The old row goes at once, so its buttons cannot
        // lie under the new ones and take their taps.
        if (row) engine::GameObject::DestroyImmediate(row);
        row = engine::GameObject::Create("loginRow");
        row->SetParent(uiRoot, false);
        row->AddComponent<engine::UIPanel>()->depth = 50;
        for (int d = 1; d <= 3; ++d) {
            engine::GameObject* go = engine::TemplateLibrary::Instantiate("Prefab/NBLoginRewardItem", row);
            ASSERT_NE(go, nullptr);
            // Spreads the days side by side: day 1 at x = -220, day 2 at 0, day 3 at 220.
            go->transform()->SetLocalPosition(engine::Vector3(-220.0f + 220.0f * (d - 1), 0.0f, 0.0f));
            auto* item = go->GetComponent<NBLoginRewardItem>();
            item->day = d;
            // Day 2 alone gets its reward set here, 30 of item 3; the others keep what the
            // template gives them.
            if (d == 2) item->rewardItemId = 3, item->rewardCount = 30;
            items[d] = item;
        }
        Pump(2);
    }
    void TapDay(int d) {
        engine::GameObject* target = items[d]->gameObject()->Find("btn_take");
        engine::GameObject* hit = engine::UICamera::TapObject(target);
        EXPECT_EQ(hit, target) << d << " hit " << (hit ? hit->Path() : std::string("nothing"));
        Pump(2);
    }
    // Also false when the entry has no banner sprite, so a false result does not prove that a
    // hidden banner exists.
    bool Banner(int d) { return items[d]->sp_banner && items[d]->sp_banner->gameObject()->activeSelf(); }

    engine::GameObject* row = nullptr;
    // Indexed by day, which leaves slot 0 null.
    NBLoginRewardItem* items[4] = {};
};
}  // namespace

TEST_F(NBLoginRewardItemTest, NBLoginRewardItemPaysADayOnceAndOnlyWhenReached) {
    record().loginDayz = 1;
    record().loginDayRewardStatus = 0;
    MakeRow();
    EXPECT_EQ(items[1]->lb_day->text(), Text("cn_number") + "1" + Text("day"));
    EXPECT_TRUE(items[1]->tw_day->enabled()) << "the reachable day shakes";
    EXPECT_FALSE(items[2]->tw_day->enabled());

    const int64_t cash = Cash();
    const int32_t mana = record().mana;
    const int saves = SaveLoadMgr::SaveUserDataCount();
    TapDay(1);
    EXPECT_EQ(Cash() - cash, 2000) << "the day pays its reward";
    EXPECT_EQ(record().loginDayRewardStatus, 1);
    EXPECT_TRUE(Banner(1));
    EXPECT_GT(SaveLoadMgr::SaveUserDataCount(), saves);
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::UnlockNotification));
    ASSERT_EQ(UnlockNotificationFrame::unlockFunctions.get().size(), 1u);
    EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].type, 2);
    EXPECT_EQ(UnlockNotificationFrame::unlockFunctions.get()[0].count, 2000);
    // Closed before the next taps, which must land on the row's own buttons.
    Close(GUIFrameID::UnlockNotification);

    struct Case {
        int day;
        const char* toast;
    };
    // Day 1 is refused as taken and day 2 as not reached, since loginDayz is still 1.
    for (const Case& c : {Case{1, "sys_hint_alreadyGot"}, Case{2, "sys_hint_notDone"}}) {
        TapDay(c.day);
        EXPECT_EQ(LastShownText("toast"), Text(c.toast)) << c.day;
    }
    EXPECT_EQ(Cash() - cash, 2000);
    EXPECT_EQ(record().mana, mana);

    // The next start: day 1 shows its banner, day 2 (now reached) pays its diamonds.
    record().loginDayz = 2;
    MakeRow();
    EXPECT_TRUE(Banner(1));
    EXPECT_FALSE(Banner(2));
    TapDay(2);
    EXPECT_EQ(record().mana - mana, 30);
    // The status moves from 1 to 2, the last day taken.
    EXPECT_EQ(record().loginDayRewardStatus, 2);
}

TEST_F(NBLoginRewardItemTest, NBLoginRewardItemWithoutItsCrewMemberIsNotMarkedTaken) {
    record().loginDayz = 3;
    // Days 1 and 2 count as taken and day 3 is reached, so only the missing person can stop the
    // reward.
    record().loginDayRewardStatus = 2;
    MakeRow();
    // The design tables hold no such person: nothing can be granted, so nothing is taken.
    ASSERT_EQ(GameDesignHolder::Current().GetPeopleConfig(items[3]->rewardItemId), nullptr);
    TapDay(3);
    EXPECT_EQ(LastShownText("toast"), Text("hintIvalidItem"));
    EXPECT_EQ(record().loginDayRewardStatus, 2);
    EXPECT_FALSE(Banner(3));
}
