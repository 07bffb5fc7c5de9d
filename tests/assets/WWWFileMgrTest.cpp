/*
 * Drives the download manager against a loopback server to check how many downloads run at once,
 * in what order the waiting ones start, and what becomes of stalled, failed and refused ones. A
 * request stays in WaitMap until a frame step moves it to DownLoadMap. Once its file is stored its
 * listener is called, and a waiting request takes the free place. The tests hold replies on the
 * server to freeze a chosen moment and advance engine time by hand.
 */
#include "assets/BundlePeer.h"

#include "assets/ResMgr.h"
#include "assets/WWWFileMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fs/FileSystem.h"
#include "engine/web/WebLayer.h"
#include "engine/web/WebRequest.h"

#include "assets/LocalBundleFolderTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
class WWWFileMgrTest : public LocalBundleFolderTest {
protected:
    // The downloads are shut down while the memory file system they store into is still in place.
    void TearDown() override {
        mgr.Shutdown();
        LocalBundleFolderTest::TearDown();
    }
    // One frame of `dt` engine seconds: the manager polls its downloads and steps them.
    void Frame(double dt = 1.0 / 60.0) {
        realtime += dt;
        engine::Time::BeginFrame(dt, realtime);
        mgr.Update();
    }
    // Frames, each after a bounded wait for the loopback replies, until `done`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 100) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            mgr.Web().Wait(100);
            Frame();
        }
        return done();
    }
    // The name must be that of the downloaded file, as it is used to find the stored copy. Tests
    // that expect no answer pass any name, since a call would show up in arrived.
    WWWListener Record(const std::string& name) {
        return [this, name](const engine::WebRequest& www) {
            std::string stored;
            // The file is in the local folder before the listener hears of it.
            EXPECT_TRUE(fs->ReadAll("/data/res/" + name, stored)) << name;
            EXPECT_EQ(stored, www.text());
            arrived.push_back(name);
        };
    }

    // Declared before the manager and so destroyed after it: the server outlives the downloads
    // that use it.
    BundlePeer peer;
    WWWFileMgr mgr;
    double realtime = 0.0;
    std::vector<std::string> arrived;
};
}  // namespace

TEST_F(WWWFileMgrTest, AtMostThreeRunAndTheRestWaitInArrivalOrder) {
    const std::vector<std::string> names = {"a.bundle", "b.bundle", "c.bundle", "d.bundle", "e.bundle"};
    for (auto& n : names) {
        peer.Put(n, "bytes of " + n);
        // Each reply is held before its first byte, so downloads stay in flight until released and
        // the counts below do not depend on timing.
        peer.Hold(n, 0);
    }
    for (auto& n : names) mgr.LoadWWWFile(peer.Url(n), Record(n));
    mgr.LoadWWWFile(peer.Url("a.bundle"), Record("twice"));  // already waiting: ignored
    // Six requests leave five entries: the repeated address is dropped together with its listener.
    EXPECT_EQ(mgr.WaitMap.size(), 5u) << "nothing starts before the frame step";

    Frame();
    // Three held replies mean that three requests have reached the server, so a missing hit for d
    // is not just a late one.
    ASSERT_TRUE(mgr.Web().WaitUntil([&] { return peer.Held() == 3; }, 5000));
    EXPECT_EQ(mgr.DownLoadMap.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(mgr.IsDownloading(peer.Url(names[i]))) << names[i];
    EXPECT_TRUE(mgr.IsWaiting(peer.Url("d.bundle")));
    EXPECT_EQ(peer.Hits("d.bundle"), 0);

    // The second arrival ends first; the first waiting one takes its place in the same frame.
    peer.Release("b.bundle");
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == 1; }));
    EXPECT_EQ(arrived, std::vector<std::string>{"b.bundle"});
    EXPECT_TRUE(mgr.IsDownloading(peer.Url("d.bundle")));
    EXPECT_TRUE(mgr.IsWaiting(peer.Url("e.bundle")));
    EXPECT_EQ(mgr.DownLoadMap.size(), 3u);

    // b was released before; releasing it again changes nothing.
    for (auto& n : names) peer.Release(n);
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == names.size(); }));
    EXPECT_TRUE(mgr.DownLoadMap.empty());
    EXPECT_TRUE(mgr.WaitMap.empty());
    for (auto& n : names) EXPECT_EQ(peer.Hits(n), 1) << n;
    EXPECT_EQ(std::count(arrived.begin(), arrived.end(), "twice"), 0);
}

TEST_F(WWWFileMgrTest, AStalledDownloadIsStartedAgainAfterSixtySecondsWithoutProgress) {
    const std::string bytes(1000, 'x');
    peer.Put("slow.bundle", bytes);
    peer.Hold("slow.bundle", 400);  // the first reply stops after 400 bytes
    engine::LogCapture log;
    mgr.LoadWWWFile(peer.Url("slow.bundle"), Record("slow.bundle"));
    Frame();
    ASSERT_TRUE(mgr.Web().WaitUntil([&] { return peer.Held() == 1; }, 5000));
    auto& task = *mgr.DownLoadMap.at(0).second;
    ASSERT_TRUE(mgr.Web().WaitUntil([&] { return task.www->downloadedBytes() == 400; }, 5000));
    // The bytes have reached the web layer, but the manager notices them in its own step, which
    // sets progress to 400 / 1000 = 0.4. The time without progress runs from here.
    Frame();
    EXPECT_FLOAT_EQ(task.progress, 0.4f);

    // 59 * 4 frames of 0.25 s make 59 s, just under the limit. The 8 frames further down add 2 s
    // and pass it.
    for (int i = 0; i < 59 * 4; ++i) Frame(0.25);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "dead link: "));
    EXPECT_EQ(peer.Hits("slow.bundle"), 1);

    for (int i = 0; i < 8; ++i) Frame(0.25);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "dead link: " + peer.Url("slow.bundle")));
    ASSERT_TRUE(RunUntil([&] { return arrived.size() == 1; }));
    // The hold covered a single reply, so the second request is served whole. The stored file has
    // 1000 bytes, with nothing left over from the first 400.
    EXPECT_EQ(peer.Hits("slow.bundle"), 2);
    std::string stored;
    ASSERT_TRUE(fs->ReadAll("/data/res/slow.bundle", stored));
    EXPECT_EQ(stored, bytes);
}

TEST_F(WWWFileMgrTest, AFailedDownloadIsReportedAndTriedAgainButNeverAnnounced) {
    struct Case {
        std::string url;
        std::string error;
    };
    // For the refused connection only the common start of the message is checked, not the text of
    // the connection error itself.
    const std::vector<Case> cases = {
        {peer.Url("missing.bundle"), "HTTP 404"},
        {"http://127.0.0.1:1/refused.bundle", "www error when download: "},  // nobody listens on port 1
    };
    for (const auto& c : cases) {
        engine::LogCapture log;
        mgr.LoadWWWFile(c.url, Record("never"));
        // Six waits and steps leave room for more than one attempt; the hit count after the loop
        // confirms the repeat.
        for (int i = 0; i < 6; ++i) {
            mgr.Web().Wait(2000);
            Frame();
        }
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "www error when download: " + c.url)) << c.url;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.error)) << c.url;
        EXPECT_TRUE(mgr.IsDownloading(c.url)) << "retried, not dropped: " << c.url;
        // A failing download is retried for as long as the manager keeps it, so it is dropped
        // before the next case begins.
        mgr.Shutdown();
        EXPECT_FALSE(mgr.IsDownloading(c.url));
    }
    EXPECT_GE(peer.Hits("missing.bundle"), 2);
    EXPECT_TRUE(arrived.empty());
    // The reply to a failed request must not be stored as if it were a bundle.
    EXPECT_TRUE(fs->List("/data/res").empty());
}

TEST_F(WWWFileMgrTest, AddressesWhoseNameCouldLeaveTheBundleFolderAreRefused) {
    engine::LogCapture log;
    // The last piece of each address is empty, a step to the parent folder, or holds a backslash
    // or a drive prefix; %5C is a backslash in percent encoding. Each is refused before it waits,
    // with one warning apiece, which makes 6.
    for (const std::string tail : {"x/..", "x/", "..%5C..", "..\\..\\evil", "c:evil", ".."}) {
        mgr.LoadWWWFile(peer.Url(tail), Record("never"));
        EXPECT_FALSE(mgr.IsWaiting(peer.Url(tail))) << tail;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 6);
    mgr.LoadWWWFile("", Record("never"));
    mgr.LoadWWWFile(peer.Url("ok.bundle"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Url is null"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "listener is null: "));
    EXPECT_TRUE(mgr.WaitMap.empty());
    // The folder, the query and the fragment are all cut off, so the stored name is the last piece
    // of the path alone.
    EXPECT_EQ(DownloadTask::GetFileNameFromUrl("http://h/dir/a.bundle?v=2#top"), "a.bundle");
}
