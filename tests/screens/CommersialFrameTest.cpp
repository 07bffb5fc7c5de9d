// Campaign availability follows the game clock through the session: a campaign
// that ends while the game runs is no longer available, though the server time
// taken at login still lies inside it; a new edition forgets the rewarded tasks.
#include "screens/ActivityFixture.h"
#include "support/RequestRecorder.h"

#include "model/CommersialInfo.h"
#include "model/PurchasableItem.h"
#include "online/HttpSender.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"

#include <functional>

namespace {
class Commersial1FrameTest : public ActivityFixture {};
}  // namespace

TEST_F(Commersial1FrameTest, AvailabilityTurnsFalseAtTheEndWithinASession) {
    const std::function<bool()> available[] = {[] { return Commersial1Frame::IsAvaialble(); },
                                               [] { return Commersial2Frame::IsAvaialble(); }};
    for (int32_t category : {1, 2}) {
        const engine::DateTime start = clock().Now();
        const int64_t now = engine::DateTime(start.Ticks(), engine::DateTimeKind::Local).ToUnixSeconds();
        auto c = std::make_shared<CommersialInfo>();
        c->category = category;
        c->subType = 2;  // an edition both campaigns have a crew for
        c->startTick = now - 100;
        c->endTick = now + 60;
        fields().availableCommersials = engine::List<std::shared_ptr<CommersialInfo>>::Empty();
        fields().availableCommersials.Add(c);
        record().commersialType1TaskDone.Add(5);
        record().commersialType2TaskDone.Add(5);

        EXPECT_TRUE(available[category - 1]()) << category;
        // The new edition (sub-type 2) forgets the last edition's rewarded tasks and is remembered.
        EXPECT_EQ((category == 1 ? record().commersialType1TaskDone : record().commersialType2TaskDone).Count(), 0);
        EXPECT_EQ(category == 1 ? record().commersialType1SubType : record().commersialType2SubType, 2);

        clock().ServerDt(start.AddTicks(59 * engine::TimeSpan::TicksPerSecond));
        EXPECT_TRUE(available[category - 1]()) << category << " one second before its end";
        clock().ServerDt(start.AddTicks(60 * engine::TimeSpan::TicksPerSecond));
        EXPECT_FALSE(available[category - 1]()) << category << " at its end, in the same session";
        clock().ServerDt(start);
    }
}

// Goods bought with campaign tickets arrive only when the server agrees to the
// tickets, and a task's tickets are the server's count.
TEST_F(Commersial1FrameTest, ShopGoodsArriveOnlyOnTheServersAgreement) {
    UseServer();
    HttpSender::GetCommersial();
    Settle();
    auto info = lookup().GetCommersialByCategory(1);
    ASSERT_TRUE(info);
    const int32_t held = Commersial1Frame::TicketCount();
    int granted = 0;
    auto grant = [&granted] { ++granted; };
    const int asked = RequestRecorder::Asked("useTickets");

    EXPECT_FALSE(Commersial1Frame::UseTicket(held + 1, grant));
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI5"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked);

    // A task pays its own 8 tickets once a day, whatever was asked before.
    for (int i = 0; i < 2; ++i) {
        Commersial1Frame::GetTicket(23002);
        Settle();
        EXPECT_EQ(Commersial1Frame::TicketCount(), held + 8) << i;
        Pump(2);
    }

    // The device believes in more tickets than the server holds: the server refuses, nothing is paid.
    info->ticketCount = held + 100;
    EXPECT_TRUE(Commersial1Frame::UseTicket(held + 50, grant));
    EXPECT_EQ(granted, 0) << "nothing before the reply";
    Settle();
    EXPECT_EQ(granted, 0);

    EXPECT_TRUE(Commersial1Frame::UseTicket(2, grant));
    EXPECT_EQ(granted, 0);
    Settle();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(Commersial1Frame::TicketCount(), held + 6) << "the server's total";
}

TEST_F(Commersial1FrameTest, TicketIconNumberReplacesZeroWithFour) {
    auto c = std::make_shared<CommersialInfo>();
    c->category = 1;
    fields().availableCommersials = engine::List<std::shared_ptr<CommersialInfo>>::Empty();
    fields().availableCommersials.Add(c);
    for (const auto& [subType, icon] : {std::pair{1, 1}, {3, 3}, {4, 4}, {8, 4}, {5, 1}}) {
        c->subType = subType;
        EXPECT_EQ(Commersial1Frame::TicketSurfix(), icon) << subType;
    }
}

TEST_F(Commersial1FrameTest, ShopItemIsPaidAfterTheTicketsAreAgreed) {
    UseServer();
    HttpSender::GetCommersial();
    Settle();
    Commersial1Frame::GetTicket(23004);  // ten tickets
    Settle();
    auto info = lookup().GetCommersialByCategory(1);
    ASSERT_TRUE(info);
    const int32_t held = info->ticketCount;
    ASSERT_GE(held, 10);
    const int32_t books = record().myCompany->trainBook1Count;

    const PurchasableItem book{5, 4, 1, false};
    EXPECT_TRUE(Commersial1Frame::BuyShopItem(1, book));
    EXPECT_EQ(record().myCompany->trainBook1Count, books) << "nothing before the server agrees";
    Settle();
    EXPECT_EQ(record().myCompany->trainBook1Count, books + 1);
    EXPECT_EQ(info->ticketCount, held - 5);

    // Tickets the server does not hold buy nothing.
    info->ticketCount = 100000;
    EXPECT_TRUE(Commersial1Frame::BuyShopItem(1, PurchasableItem{50000, 4, 1, false}));
    Settle();
    EXPECT_EQ(record().myCompany->trainBook1Count, books + 1);

    // A crew member already employed is refused before anything is sent.
    ASSERT_TRUE(testplayer::AddNewEmployee(user(), 11001));
    const int32_t employed = 11001;
    const int asked = RequestRecorder::Asked("useTickets");
    EXPECT_FALSE(Commersial1Frame::BuyShopItem(1, PurchasableItem{1, 19, employed, false}));
    EXPECT_EQ(LastShownText("toast"), Text("commersialUI4"));
    EXPECT_EQ(RequestRecorder::Asked("useTickets"), asked);
}
