/*
 * Runs a content update from end to end: a download state fetches the server's checksum list over
 * loopback, compares it with the local one, downloads the bundles that differ and records them.
 * The fixture points the shared configuration at the test server and puts the old address back
 * afterwards. RunUntil alternates between waiting for replies, engine frames and manager updates.
 */
#include "assets/BundlePeer.h"
#include "gui/GuiFixture.h"

#include "app/DownloadState.h"
#include "assets/BundleChecksumMgr.h"
#include "assets/WWWFileMgr.h"

#include "engine/core/Config.h"
#include "engine/core/DataFolder.h"
#include "engine/web/WebLayer.h"

namespace {
class ContentUpdateTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        engine::DataFolder::SetCurrent("/data");
        Res().Start();
        App::BundleChecksumMgr()->Start();
        oldRemote = engine::Config::Current().Get(engine::Config::BundleServerUrl);
        engine::Config::Current().Set(engine::Config::BundleServerUrl, peer.Url("bundles/"));
    }
    void TearDown() override {
        engine::Config::Current().Set(engine::Config::BundleServerUrl, oldRemote);
        GuiTest::TearDown();
    }
    // The condition is tested once more after the last of the 100 rounds, so what that round
    // achieved still counts.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) {
            App::WWWFileMgr()->Web().Wait(2000);
            Frames(1);
            App::WWWFileMgr()->Update();
        }
        return done();
    }
    BundlePeer peer;
    std::string oldRemote;
};
}  // namespace

TEST_F(ContentUpdateTest, OnlyBundlesWhoseDigestDiffersAreFetchedAndRecorded) {
    engine::FileSystem::Current().WriteAll("/data/res/checksum/basechecksum.txt", "a.bundle=aaa=1=1\n");
    BundleChecksumData& basic = *App::BundleChecksumMgr()->GetChecksumData(BundleCheckModule::eBasic);
    // The list was written after the manager had started in SetUp, so it has to be loaded
    // explicitly.
    basic.LoadLocalChecksum();
    ASSERT_EQ(basic.localChecksumDic.size(), 1u);

    // The server's list: a is unchanged (new versions, same digest), b and c are new,
    // and one entry names a file outside the bundle folder.
    peer.Put("bundles/basechecksum.txt.bundle",
             R"({"mainAsset": "basechecksum", "assets": {"basechecksum": {"text":
                 "a.bundle=aaa=2=7\nb.bundle=bbb=1=0\n../evil.bundle=eee=1=0\nc.bundle=ccc=1=0\n"}}})");
    peer.Put("bundles/b.bundle", "B bytes");
    peer.Put("bundles/c.bundle", "C bytes");

    DownloadState state;
    state.StartDownload();
    EXPECT_TRUE(state.versionCheckOver);
    ASSERT_TRUE(RunUntil([&] { return state.downloadOver; }));

    EXPECT_EQ(peer.Hits("bundles/basechecksum.txt.bundle"), 1);
    EXPECT_EQ(peer.Hits("bundles/a.bundle"), 0);
    EXPECT_EQ(peer.Hits("bundles/b.bundle"), 1);
    EXPECT_EQ(peer.Hits("bundles/c.bundle"), 1);
    // Of the four entries a is unchanged and the one outside the folder is left out. The number
    // still reads 2 after b and c have arrived: it is not counted down.
    EXPECT_EQ(state.remainBundleNum, 2);
    EXPECT_FLOAT_EQ(state.downloadProcess, 1.0f);
    std::string text;
    ASSERT_TRUE(fs->ReadAll("/data/res/b.bundle", text));
    EXPECT_EQ(text, "B bytes");
    ASSERT_TRUE(fs->ReadAll("/data/res/checksum/basechecksum.txt", text));
    // a keeps its versions 1 and 1 although the server lists 2 and 7, because an equal digest
    // means no download and no new record.
    EXPECT_EQ(text, "a.bundle=aaa=1=1\nb.bundle=bbb=1=0\nc.bundle=ccc=1=0\n");
    // Searching backwards from position 0 is a prefix test, so a file written above the bundle
    // folder would fail it.
    for (const auto& [path, bytes] : fs->Files()) EXPECT_EQ(path.rfind("/data/res/", 0), 0u) << path;
}
