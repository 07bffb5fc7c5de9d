/*
 * Drives the event queue by hand: a test registers handlers under a name, sends events and calls
 * Update, which is where handlers run. The fixture's handlers append to one shared list of
 * strings, so a single comparison checks who ran, with what and in which order. Delays count down
 * by the seconds passed to Update, so no real time passes.
 */
#include "app/AutoRunEvent.h"
#include "app/EventMgr.h"
#include "app/NorGameEvent.h"
#include "app/StringGameEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct EventMgrTest : ::testing::Test {
    EventMgr mgr;
    std::vector<std::string> seen;
    // Builds a new handler on each call, writing "tag:name" or "tag:name/param". Tag "first" with
    // event "ping" carrying "x" gives "first:ping/x"; for other event types the cast yields null
    // and the slash part is left out.
    EventMgr::EventHandler Recorder(std::string tag) {
        return EventMgr::MakeHandler([this, tag](const EventMgr::EventPtr& e) {
            auto* s = dynamic_cast<StringGameEvent*>(e.get());
            seen.push_back(tag + ":" + e->Name() + (s ? "/" + s->Param : ""));
        });
    }
};
}  // namespace

TEST_F(EventMgrTest, ImmediateEventsWaitForTheNextStepInRegistrationOrder) {
    mgr.RegisterHandler("ping", Recorder("first"));
    mgr.RegisterHandler("ping", Recorder("second"));
    mgr.SendEvent(std::make_shared<StringGameEvent>("ping", "x"));
    EXPECT_TRUE(seen.empty());
    mgr.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"first:ping/x", "second:ping/x"}));
}

TEST_F(EventMgrTest, UnknownNamesAreDroppedAndUnregisterRemovesOnlyThatHandler) {
    mgr.SendEvent(std::make_shared<NorGameEvent>("nobody"));
    // Kept in a variable because registering and unregistering must be given the same handler.
    auto h = Recorder("a");
    mgr.RegisterHandler("n", h);
    mgr.RegisterHandler("n", Recorder("b"));
    mgr.RegisterHandler("", Recorder("empty"));
    mgr.RegisterHandler("n", nullptr);
    mgr.UnRegisterHandler("n", h);
    mgr.UnRegisterHandler("unknown", h);
    mgr.SendEvent(std::make_shared<NorGameEvent>("n"));
    mgr.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"b:n"}));
    EXPECT_FALSE(mgr.IsEventExist(std::make_shared<NorGameEvent>("nobody")));
}

TEST_F(EventMgrTest, DelayedEventArrivesOneStepAfterItsDelayRunsOut) {
    mgr.RegisterHandler("later", Recorder("h"));
    mgr.SendEvent(std::make_shared<NorGameEvent>("later", 0.5f));
    int step = 0;
    // The cap of 100 ends the loop if the event never arrives, so the test fails on the step count
    // instead of hanging.
    while (seen.empty() && step < 100) {
        mgr.Update(0.1f);
        ++step;
    }
    // The delay runs out in step 5 or 6 (float sums); delivery is the step after.
    EXPECT_GE(step, 6);
    EXPECT_LE(step, 7);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EventMgrTest, SeveralDelayedEventsKeepTheirOrder) {
    mgr.RegisterHandler("d", Recorder("h"));
    mgr.SendEvent(std::make_shared<StringGameEvent>("d", "slow", 0.3f));
    mgr.SendEvent(std::make_shared<StringGameEvent>("d", "fast", 0.05f));
    mgr.SendEvent(std::make_shared<StringGameEvent>("d", "mid", 0.15f));
    // Ten steps cover a full second, past the longest delay. Sent as slow, fast, mid, the events
    // run out after 0.3, 0.05 and 0.15 seconds, so delivery follows the delays and not the sending
    // order.
    for (int i = 0; i < 10; ++i) mgr.Update(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"h:d/fast", "h:d/mid", "h:d/slow"}));
}

TEST_F(EventMgrTest, EventSentDuringDeliveryWithoutDelayRunsInTheSameStep) {
    mgr.RegisterHandler("chain", Recorder("c"));
    mgr.RegisterHandler("start", EventMgr::MakeHandler([this](const EventMgr::EventPtr&) {
                            seen.push_back("start");
                            // Sent while Update is still delivering "start", so the queue has to
                            // accept new events during its own pass.
                            mgr.SendEvent(std::make_shared<NorGameEvent>("chain"));
                        }));
    mgr.SendEvent(std::make_shared<NorGameEvent>("start"));
    mgr.Update(0.016f);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "c:chain"}));
}

TEST_F(EventMgrTest, AutoRunRunsItsHandlerAtTheNextStep) {
    int runs = 0;
    mgr.SendEvent(std::make_shared<AutoRunEvent>([&] { ++runs; }));
    EXPECT_EQ(runs, 0);
    mgr.Update(0.016f);
    EXPECT_EQ(runs, 1);
    mgr.Update(0.016f);
    EXPECT_EQ(runs, 1);
}
