// Campaign availability follows the game clock through the session: a campaign
// that ends while the game runs is no longer available, though the server time
// taken at login still lies inside it; a new edition forgets the rewarded tasks.
#include "screens/ActivityFixture.h"

#include "model/CommersialInfo.h"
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
        c->subType = 7;
        c->startTick = now - 100;
        c->endTick = now + 60;
        user().availableCommersials = decltype(user().availableCommersials)::Empty();
        user().availableCommersials.Add(c);
        record().commersialType1TaskDone.Add(5);
        record().commersialType2TaskDone.Add(5);

        EXPECT_TRUE(available[category - 1]()) << category;
        // The new edition (sub-type 7) forgets the last edition's rewarded tasks and is remembered.
        EXPECT_EQ((category == 1 ? record().commersialType1TaskDone : record().commersialType2TaskDone).Count(), 0);
        EXPECT_EQ(category == 1 ? record().commersialType1SubType : record().commersialType2SubType, 7);

        clock().ServerDt(start.AddTicks(59 * engine::TimeSpan::TicksPerSecond));
        EXPECT_TRUE(available[category - 1]()) << category << " one second before its end";
        clock().ServerDt(start.AddTicks(60 * engine::TimeSpan::TicksPerSecond));
        EXPECT_FALSE(available[category - 1]()) << category << " at its end, in the same session";
        clock().ServerDt(start);
    }
}
