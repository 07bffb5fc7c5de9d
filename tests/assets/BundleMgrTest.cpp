/*
 * Drives the bundle manager frame by frame against a bundle file in a memory file system and
 * records which listeners are answered, in what order and with what text. Queued requests go one
 * at a time by priority, at-once requests are answered together when their file is ready, and
 * listeners of a file that fails to load keep waiting. Ask hands over a request, Frame advances
 * the manager, and the callbacks fill the two lists that the tests compare.
 */
#include "assets/BundleListener.h"
#include "assets/BundleMgr.h"
#include "assets/ResMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/AssetBundle.h"
#include "engine/fs/FileSystem.h"
#include "engine/fs/TextAsset.h"

#include "assets/LocalBundleFolderTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
class BundleMgrTest : public LocalBundleFolderTest {
protected:
    void SetUp() override {
        LocalBundleFolderTest::SetUp();
        // The key "B" is upper case while the tests also ask for "b", so an answer shows that the
        // case of a name does not matter.
        fs->WriteAll("/data/res/ui.bundle", R"({"mainAsset": "A", "assets": {
            "a": {"text": "alpha"}, "B": {"text": "beta"}, "c": {"text": "gamma"},
            "d": {"text": "delta"}, "e": {"text": "epsilon"},
            "panel": {"template": {"name": "panel", "children": []}}}})");
    }
    // The manager lets go of its bundles while the memory file system is still the current one;
    // the base class then takes that away.
    void TearDown() override {
        mgr.Clear();
        LocalBundleFolderTest::TearDown();
    }
    void Frame() {
        engine::Time::BeginFrame(1.0 / 60.0, 0.0);
        mgr.Update();
    }
    // The callback casts the untyped asset to TextAsset, so this helper suits text assets and not
    // the panel template. A null asset is recorded as "null". For a cached asset the callback runs
    // inside GetBundle, so the lists may have grown before Ask returns.
    std::shared_ptr<BundleListener> Ask(const std::string& res, int priority, bool async = true, int queue = 0) {
        auto l = std::make_shared<BundleListener>();
        l->resName = res;
        l->priority = priority;
        l->loadAsync = async;
        l->queueId = queue;
        l->callback = [this](const std::string& name, std::shared_ptr<void> asset) {
            served.push_back(name);
            texts.push_back(asset ? static_cast<engine::TextAsset*>(asset.get())->text() : "null");
        };
        mgr.GetBundle("ui.bundle", l);
        return l;
    }
    static std::string Text(const std::shared_ptr<void>& a) {
        return a ? static_cast<engine::TextAsset*>(a.get())->text() : "null";
    }

    BundleMgr mgr;
    std::vector<std::string> served;
    std::vector<std::string> texts;
};
}  // namespace

// A new listener goes ahead of those with lower priority and behind its equals, but it cannot pass
// the head once a request runs. With priorities 1, 1, 5, 5, 3 and a running head, 0 stays first, 2
// and 3 pass 1, and 4 lands between 3 and 1.
TEST(BundleQueue, ListenersWaitByPriorityBehindAHeadWhoseLoadRuns) {
    struct Case {
        std::vector<int> priorities;  // in arrival order; named 0, 1, 2, ...
        bool headRunning;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, false, {"0", "1", "2"}}, {{1, 5}, false, {"1", "0"}},
        {{1, 5}, true, {"0", "1"}},          {{1, 1, 5, 5, 3}, true, {"0", "2", "3", "4", "1"}},
        {{2, 1, 5}, false, {"2", "0", "1"}},
    };
    for (const auto& c : cases) {
        BundleMgr::RequestQueue q;
        for (size_t i = 0; i < c.priorities.size(); ++i) {
            auto l = std::make_shared<BundleListener>();
            l->resName = std::to_string(i);
            l->priority = c.priorities[i];
            q.Add(l);
            // The request is attached after the first Add, so listener 0 is the head whose load
            // runs when the others arrive.
            if (i == 0 && c.headRunning) q.request = std::make_shared<engine::AssetBundleRequest>();
        }
        std::vector<std::string> order;
        for (auto& l : q.listeners) order.push_back(l->resName);
        EXPECT_EQ(order, c.order) << "case " << &c - cases.data();
    }
}

// a is already loading when the rest arrive, so it keeps its place. d and e with priority 5 then
// pass b and c with priority 1, and equals keep their order of arrival.
TEST_F(BundleMgrTest, QueuedRequestsAreServedOneAtATimeByPriority) {
    Ask("a", 1);
    Frame();  // the file starts loading
    Frame();  // loaded: the head's asset load starts
    ASSERT_NE(mgr.queues.at(0).request, nullptr);
    Ask("b", 1);
    Ask("c", 1);
    Ask("d", 5);
    Ask("e", 5);
    // The limit of 20 frames ends the loop if the queue does not drain, and the checks below then
    // fail instead of hanging.
    for (int i = 0; i < 20 && !mgr.queues.empty(); ++i) Frame();
    EXPECT_EQ(served, (std::vector<std::string>{"a", "d", "e", "b", "c"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"alpha", "delta", "epsilon", "beta", "gamma"}));
    EXPECT_TRUE(mgr.queues.empty());

    // A cached asset answers inside the call, whatever the case of its name.
    EXPECT_EQ(Text(mgr.TryGetAsset("B")), "beta");
    Ask("b", 0);
    EXPECT_EQ(served.back(), "b");
    EXPECT_EQ(served.size(), 6u);

    // With nothing left to serve the bundle file is let go; its assets stay.
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 1);
    // The file is released in the update after the queue has emptied, while at-once requests see
    // it go in the same step that answers them.
    Frame();
    EXPECT_TRUE(mgr.bundles.empty());
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 0);
    EXPECT_EQ(Text(mgr.TryGetAsset("a")), "alpha");
}

TEST_F(BundleMgrTest, AtOnceRequestsWaitForTheFileThenLoadWithoutQueueing) {
    Ask("a", 0, false);
    Ask("c", 0, false);
    EXPECT_EQ(mgr.WWWs.size(), 1u) << "one load per file";
    EXPECT_TRUE(served.empty());
    // A single update finishes the file load and answers both listeners.
    Frame();
    EXPECT_EQ(served, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(mgr.bundles.empty()) << "nothing else waits: the file is let go in the same step";
    Ask("a", 0, false);
    EXPECT_EQ(served.size(), 3u) << "a cached asset answers inside the call";
    // d has not been asked for before, so it is not in the cache, and the bundle was let go after
    // the first step.
    Ask("d", 0, false);
    EXPECT_EQ(served.size(), 3u) << "the file has to load again";
    Frame();
    EXPECT_EQ(texts.back(), "delta");

    engine::LogCapture log;
    Ask("nothing", 0, false);
    Frame();
    EXPECT_EQ(texts.back(), "null") << "an asset the bundle lacks answers null and is not cached";
    EXPECT_EQ(mgr.TryGetAsset("nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no asset nothing in the bundle ui.bundle"));

    // Clear drops the cached assets along with the bundles, so a, which was answered from the
    // cache before, is no longer found.
    mgr.Clear();
    EXPECT_EQ(engine::AssetBundle::LoadedCount(), 0);
    EXPECT_EQ(mgr.TryGetAsset("a"), nullptr);
}

TEST_F(BundleMgrTest, AMissingOrBrokenBundleFileIsReportedAndAskedAgain) {
    fs->WriteAll("/data/res/broken.bundle", "not json");
    for (const std::string file : {"gone.bundle", "broken.bundle"}) {
        engine::LogCapture log;
        auto l = std::make_shared<BundleListener>();
        l->resName = "a";
        l->callback = [&](const std::string&, std::shared_ptr<void>) { served.push_back(file); };
        mgr.GetBundle(file, l);
        for (int i = 0; i < 4; ++i) Frame();
        // Two or more errors within four frames show that the load is attempted again, not given
        // up after the first failure.
        EXPECT_GE(log.Count(engine::LogLevel::Error), 2) << file;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "www error when load: file:///data/res/" + file)) << file;
        EXPECT_EQ(mgr.queues.at(0).listeners.size(), 1u) << "still waiting: " << file;
        // The callback holds a reference to the loop's own string, so the listener must be gone
        // from the manager before this round ends.
        mgr.Clear();
    }
    EXPECT_TRUE(served.empty());
}
