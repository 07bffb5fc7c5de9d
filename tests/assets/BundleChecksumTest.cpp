/*
 * Checks the checksum lists that decide which bundles are downloaded: the folders and the basic
 * list made at start-up, the parsing of list text, the comparison of server and local digests, and
 * the saving of what has arrived. The fixture sets the data folder before it starts the managers,
 * as the folders they create lie under it.
 */
#include "gui/GuiFixture.h"

#include "assets/BundleChecksumMgr.h"

#include "engine/core/DataFolder.h"

namespace {
class ChecksumTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        engine::DataFolder::SetCurrent("/data");
        Res().Start();
        mgr.Start();
    }
    BundleChecksumMgr mgr;
};
}  // namespace

TEST_F(ChecksumTest, StartUpCreatesTheLocalFoldersAndTheBasicList) {
    EXPECT_TRUE(fs->DirectoryExists("/data/res/"));
    EXPECT_TRUE(fs->DirectoryExists("/data/res/checksum/"));
    ASSERT_NE(mgr.GetChecksumData(BundleCheckModule::eBasic), nullptr);
    EXPECT_EQ(mgr.GetChecksumData(BundleCheckModule::eBasic)->GetChecksumBundleName(), "basechecksum.txt.bundle");
    EXPECT_EQ(mgr.GetChecksumData(BundleCheckModule::eBattle), nullptr);
}

TEST_F(ChecksumTest, ListsParseCompareAndSaveWhatWasDownloaded) {
    auto parsed =
        BundleChecksumData::ParseChecksum(std::string("a.bundle=abc=1=2\n"
                                                      "three=fields=1\n"
                                                      "empty==1=2\n"
                                                      "  b.bundle \t= def =3= 4 \r\n"
                                                      "\n"));
    // "three=fields=1" has a field too few, "empty==1=2" has no digest and the last line is blank,
    // so a and b remain. The blanks, the tab and the carriage return around b's fields are
    // trimmed.
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].first, "b.bundle");
    EXPECT_EQ(parsed[1].second.md5, "def");
    EXPECT_EQ(parsed[1].second.bigVersion, 3);
    EXPECT_EQ(parsed[1].second.smallVersion, 4);
    EXPECT_TRUE(BundleChecksumData::ParseChecksum(nullptr).empty());

    BundleChecksumData& basic = *mgr.GetChecksumData(BundleCheckModule::eBasic);
    basic.SetServerChecksumDic("a.bundle=abc=1=2\nb.bundle=def=3=4\n");
    EXPECT_EQ(basic.ComputeNeedDownLoadBundles().size(), 2u);  // nothing local yet
    basic.localChecksumDic = BundleChecksumData::ParseChecksum(std::string("a.bundle=abc=9=9\n"));
    ASSERT_EQ(basic.ComputeNeedDownLoadBundles().size(), 1u);  // equal digests, whatever the versions
    EXPECT_EQ(basic.needDownloadBundles[0].bundleName, "b.bundle");

    // An empty local list makes both bundles needed again. Just the first is marked as downloaded,
    // so the saved text holds a and leaves out b, which has not arrived.
    basic.localChecksumDic.clear();
    basic.ComputeNeedDownLoadBundles();
    basic.needDownloadBundles[0].isDownloaded = true;
    EXPECT_TRUE(basic.SaveChecksumToDisk());
    std::string text;
    ASSERT_TRUE(fs->ReadAll("/data/res/checksum/basechecksum.txt", text));
    EXPECT_EQ(text, "a.bundle=abc=1=2\n");
}
