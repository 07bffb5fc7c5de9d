// The first sponsor campaign's screen through taps on its template: a finished
// task's tickets arrive with the server's agreement and open its follow-up, the
// shop pays on the agreement and refuses what it must, and the countdown reads
// the game clock and closes the screen at the campaign's end.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "app/Clock.h"
#include "design/MainTaskConfig.h"
#include "gui/GUIFrameID.h"
#include "model/CommersialInfo.h"
#include "model/PBViewCompany.h"
#include "online/HttpSender.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/CommersialTaskItem.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kScreen = GUIFrameID::commersialType1Frame;
const char* const kGrid = "content/bg/inner/tasks/taskGrid";

class Commersial1FrameScreenTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // The server's time, as its time reply sets it after login.
        clock().ServerDt(Clock::t1970.ToLocalTime().AddTicks(*serverMs / 1000 * engine::TimeSpan::TicksPerSecond));
    }
    // The campaign the in-process server runs (edition 1), opened as the main screen opens it.
    void OpenServerCampaign() {
        UseServer();
        HttpSender::GetCommersial();
        Settle();
        ASSERT_TRUE(Commersial1Frame::IsAvaialble());
        Open(kScreen);
    }
    // A campaign of edition `subType` known on the device only, running from `start` to `end`
    // seconds from the game clock's now.
    void LocalCampaign(int32_t subType, int64_t start, int64_t end) {
        const int64_t now = engine::DateTime(clock().Now().Ticks(), engine::DateTimeKind::Local).ToUnixSeconds();
        auto c = std::make_shared<CommersialInfo>();
        c->category = 1;
        c->subType = subType;
        c->startTick = now + start;
        c->endTick = now + end;
        fields().availableCommersials = engine::List<std::shared_ptr<CommersialInfo>>::Empty();
        fields().availableCommersials.Add(c);
    }
    std::vector<int32_t> ListedTasks() {
        std::vector<int32_t> ids;
        engine::GameObject* grid = Find(kScreen, kGrid);
        for (int32_t i = 0; grid && i < grid->childCount(); ++i)
            if (auto* item = grid->GetChild(i)->GetComponent<CommersialTaskItem>(); item && item->myInfo)
                ids.push_back(item->myInfo->id);
        return ids;
    }
    std::string EntryOf(int32_t taskId) {
        engine::GameObject* grid = Find(kScreen, kGrid);
        for (int32_t i = 0; grid && i < grid->childCount(); ++i)
            if (auto* item = grid->GetChild(i)->GetComponent<CommersialTaskItem>();
                item && item->myInfo && item->myInfo->id == taskId)
                return std::string(kGrid) + "/" + grid->GetChild(i)->name();
        return "<task " + std::to_string(taskId) + " not listed>";
    }
};
}  // namespace

TEST_F(Commersial1FrameScreenTest, TaskTicketsArriveOnTheServersAgreementAndOpenTheFollowUp) {
    record().advTimesToday = 10;
    OpenServerCampaign();
    EXPECT_EQ(ListedTasks(), (std::vector<int32_t>{23001, 23002, 23004, 23006, 23008, 23010}))
        << "follow-ups wait for the task before them";
    EXPECT_EQ(LabelText(kScreen, EntryOf(23002) + "/btn/lb_btn"), Text("get"));
    EXPECT_EQ(LabelText(kScreen, EntryOf(23004) + "/btn/lb_btn"), Text("taskNotDone"));
    EXPECT_EQ(LabelText(kScreen, EntryOf(23002) + "/lb_progress"), "10/5");
    int32_t held = Commersial1Frame::TicketCount();
    EXPECT_EQ(LabelText(kScreen, "content/bg/inner/statusBar/ticket/lb_count"), std::to_string(held));

    // Both the task and its follow-up can be taken on a day with ten adverts watched.
    for (const auto& [task, tickets] : {std::pair{23002, 8}, {23003, 8}}) {
        const int asked = RequestRecorder::Asked("addTickets");
        Tap(kScreen, EntryOf(task) + "/btn");
        EXPECT_EQ(RequestRecorder::Asked("addTickets"), asked + 1) << task;
        Tap(kScreen, EntryOf(task) + "/btn");
        EXPECT_EQ(RequestRecorder::Asked("addTickets"), asked + 1) << task << ": a second tap sends nothing";
        Settle();
        Pump(10);
        EXPECT_TRUE(record().commersialType1TaskDone.Contains(task)) << task;
        EXPECT_EQ(LabelText(kScreen, "content/bg/inner/statusBar/ticket/lb_count"), std::to_string(held + tickets))
            << task;
        const auto listed = ListedTasks();
        EXPECT_EQ(std::count(listed.begin(), listed.end(), task), 0) << task << " is taken for today";
        held = Commersial1Frame::TicketCount();
    }
    // The server runs the second campaign too: the task is done there as well.
    EXPECT_TRUE(record().commersialType2TaskDone.Contains(23002));

    // A task not finished today sends nothing.
    const int asked = RequestRecorder::Asked("addTickets");
    Tap(kScreen, EntryOf(23004) + "/btn");
    EXPECT_EQ(RequestRecorder::Asked("addTickets"), asked);
}

TEST_F(Commersial1FrameScreenTest, ShopPaysOnTheAgreementAndRefusesWhatItMust) {
    record().purchaseTimesToday = 1;
    OpenServerCampaign();
    Tap(kScreen, EntryOf(23004) + "/btn");
    Settle();
    Pump(10);
    const int32_t held = Commersial1Frame::TicketCount();
    ASSERT_GE(held, 5);
    const int32_t books = record().myCompany->trainBook1Count;
    EXPECT_EQ(LabelText(kScreen, "content/bg/inner/shop/item0/btn_buy/lb_cost"), "5");
    EXPECT_EQ(LabelText(kScreen, "content/bg/inner/shop/item0/lb_count"), "X1");

    Tap(kScreen, "content/bg/inner/shop/item0/btn_buy");
    Settle();
    Pump(2);
    EXPECT_EQ(record().myCompany->trainBook1Count, books + 1);
    EXPECT_EQ(LabelText(kScreen, "content/bg/inner/statusBar/ticket/lb_count"), std::to_string(held - 5));
    EXPECT_TRUE(Gui().IsActive(GUIFrameID::UnlockNotification)) << "the book's notice";
    Close(GUIFrameID::UnlockNotification);

    // The edition's pilot costs 100 tickets; an employed one cannot be bought at all.
    const int asked = RequestRecorder::Asked("useTickets");
    Tap(kScreen, "content/bg/inner/shop/item1/btn_buy");
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI5"));
    ASSERT_TRUE(testplayer::AddNewEmployee(user(), 11065));
    Send("HidePeopleMsg");
    Close(kScreen);
    Open(kScreen);
    EXPECT_TRUE(Find(kScreen, "content/bg/inner/shop/item1/employedGo")->activeSelf());
    EXPECT_FALSE(Find(kScreen, "content/bg/inner/shop/item1/btn_buy/lb_cost")->activeSelf());
    Tap(kScreen, "content/bg/inner/shop/item1/btn_buy");
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI4"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked);
}

TEST_F(Commersial1FrameScreenTest, CrewAvatarsOpenTheDetailCard) {
    OpenServerCampaign();
    auto* pilot = Find(kScreen, "content/bg/inner/crew/pilot")->GetComponent<engine::UITexture>();
    auto* hostess = Find(kScreen, "content/bg/inner/crew/hostess")->GetComponent<engine::UITexture>();
    EXPECT_EQ(pilot->mainTexture, "Textures/test/staff_11065");
    EXPECT_EQ(hostess->mainTexture, "Textures/test/staff_12065");
    EXPECT_FALSE(Find(kScreen, "peopleDetail")->activeSelf());
    Tap(kScreen, "content/bg/inner/crew/hostess");
    EXPECT_TRUE(Find(kScreen, "peopleDetail")->activeSelf());
    EXPECT_NE(LabelText(kScreen, "peopleDetail/card/lb_name"), "");
    Tap(kScreen, "peopleDetail/mask");
    EXPECT_FALSE(Find(kScreen, "peopleDetail")->activeSelf());
}

TEST_F(Commersial1FrameScreenTest, CountdownReadsTheGameClockAndClosesAtTheEnd) {
    const engine::DateTime start = clock().Now();
    const int64_t end = 3 * 86400;
    LocalCampaign(1, -10, end);
    ASSERT_TRUE(Commersial1Frame::IsAvaialble());
    Open(kScreen);
    struct Case {
        int64_t left;
        std::string text;
    };
    const Case cases[] = {
        {2 * 86400 + 3 * 3600 + 20, std::string("2").append(Text("mf_day")).append("3").append(Text("mf_hour"))},
        {4 * 3600 + 7 * 60, std::string("4").append(Text("mf_hour"))},
        {5 * 60 + 9, std::string("05").append(Text("mf_minute"))},
        {40, std::string("40").append(Text("mf_second"))},
    };
    for (const Case& c : cases) {
        clock().ServerDt(start.AddTicks((end - c.left) * engine::TimeSpan::TicksPerSecond));
        Pump(3);
        EXPECT_EQ(LabelText(kScreen, "content/bg/inner/lb_timeLeft"), c.text) << c.left;
    }
    clock().ServerDt(start.AddTicks(end * engine::TimeSpan::TicksPerSecond));
    Pump(4);
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI3"));
    EXPECT_FALSE(Gui().IsActive(kScreen));
    EXPECT_FALSE(Commersial1Frame::IsAvaialble());
}

TEST_F(Commersial1FrameScreenTest, AvailabilityEdgesAndTheEditionSeenFirst) {
    // A campaign that starts exactly now is not running yet.
    LocalCampaign(1, 0, 100);
    EXPECT_FALSE(Commersial1Frame::IsAvaialble());
    // The dates of the first edition seen stay for the run, whatever a later reply says.
    LocalCampaign(2, -10, 100);
    EXPECT_FALSE(Commersial1Frame::IsAvaialble());
    ASSERT_TRUE(Commersial1Frame::Instance);
    EXPECT_EQ(Commersial1Frame::Instance->currentRewardCrew.pilotId, 11065);
    EXPECT_EQ(record().commersialType1SubType, 2) << "the new edition is still remembered";
}

TEST_F(Commersial1FrameScreenTest, AnEditionWithoutItsCrewStaysUnavailableForTheRun) {
    LocalCampaign(5, -10, 100);
    EXPECT_FALSE(Commersial1Frame::IsAvaialble());
    LocalCampaign(1, -10, 100);
    EXPECT_FALSE(Commersial1Frame::IsAvaialble());
    EXPECT_TRUE(Commersial1Frame::Tasks().empty());
}
