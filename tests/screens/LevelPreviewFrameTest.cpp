// The company-level screen's close: after a level-up it writes the backup and, in the
// airport, brings the main screen back; a plain preview only closes.
#include "support/WorldMapTestApp.h"

#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "online/AdsMgr.h"
#include "online/JavaBridge.h"
#include "save/SaveLoadMgr.h"
#include "screens/operations/LevelPreviewFrame.h"

#include "engine/core/Log.h"

namespace {

class LevelPreviewFrameTest : public WorldMapTestApp {
protected:
    void EnterAirport() {
        App::Game()->GameStateMgr()->SwitchTo(GameStateID::ST_BUILDING, nullptr);
        Pump(3);
    }
    GUIFrameMgr& FramesMgr() { return *App::Game()->GUIFrameMgr(); }
    bool Open(int id) { return FramesMgr().IsActive(id); }
};

TEST_F(LevelPreviewFrameTest, LevelPreviewFrameCloseAfterALevelUpBacksUpAndReturnsToTheMainScreen) {
    EnterAirport();
    FramesMgr().DeActive(GUIFrameID::MainUIFrame);
    for (auto& [id, row] : App::Game()->GDHolder()->allComplayLevels)
        if (id == 2) row->standards.clear(), row->values.clear();  // met at once
    ASSERT_TRUE(Company().CheckUpgradeLevel());
    ASSERT_EQ(Company().Level(), 2);
    Pump(3);
    ASSERT_TRUE(Open(GUIFrameID::LevelPreviewFrame));
    Pump(240);  // the level-up animation takes no taps until it has played
    const int backups = SaveLoadMgr::SaveBakCount();
    Tap("levelPreviewUI(Clone)/TopArea/btn_close");
    Pump(3);
    EXPECT_FALSE(Open(GUIFrameID::LevelPreviewFrame));
    EXPECT_FALSE(LevelPreviewFrame::bUpgrading);
    EXPECT_GT(SaveLoadMgr::SaveBakCount(), backups);
    EXPECT_TRUE(Open(GUIFrameID::MainUIFrame));
}

TEST_F(LevelPreviewFrameTest, LevelPreviewFramePlainCloseOnlyCloses) {
    EnterAirport();
    FramesMgr().DeActive(GUIFrameID::MainUIFrame);
    LevelPreviewFrame::bUpgrading = false;
    FramesMgr().Active(GUIFrameID::LevelPreviewFrame);
    Pump(3);
    ASSERT_TRUE(Open(GUIFrameID::LevelPreviewFrame));
    const int backups = SaveLoadMgr::SaveBakCount();
    Tap("levelPreviewUI(Clone)/TopArea/btn_close");
    Pump(3);
    EXPECT_FALSE(Open(GUIFrameID::LevelPreviewFrame));
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), backups);
    EXPECT_FALSE(Open(GUIFrameID::MainUIFrame));
}

// With the server's extra adverts on, the close after a level-up above level 5 asks for an interstitial;
// that close asks the store for a rating above level 5, whatever the adverts.
TEST_F(LevelPreviewFrameTest, TheCloseAfterALevelUpAboveLevelFiveAsksForTheExtraInterstitial) {
    EnterAirport();
    AdsMgr::Create();
    struct Case {
        int level;
        bool extra, upgrading, asked, rated;
    };
    const Case cases[] = {{5, true, true, false, false},
                          {6, true, true, true, true},
                          {6, false, true, false, true},
                          {6, true, false, false, false}};
    for (const Case& c : cases) {
        Company().currentLevel = c.level;
        AdsMgr::instance->bShowAdditionalAd = c.extra;
        LevelPreviewFrame::bUpgrading = c.upgrading;
        FramesMgr().DeActive(GUIFrameID::MainUIFrame);  // a level-up's close brings it back
        UIUtil::CloseCommonDialog();  // and may ask for a rating
        Pump(3);
        FramesMgr().Active(GUIFrameID::LevelPreviewFrame);
        Pump(240);  // past a level-up's animation
        engine::LogCapture log;
        JavaBridge::Reset();
        Tap("levelPreviewUI(Clone)/TopArea/btn_close");
        Pump(3);
        int ratings = 0;
        for (const auto& cmd : JavaBridge::Sent()) ratings += cmd.function == "requestStoreRate";
        EXPECT_EQ(ratings, c.rated ? 1 : 0) << "level " << c.level << ", upgrading " << c.upgrading;
        EXPECT_EQ(log.Contains(engine::LogLevel::Info, "interstitial AD"), c.asked)
            << "level " << c.level << ", extra " << c.extra << ", upgrading " << c.upgrading;
        Pump(900);  // past the advert's play
        ASSERT_FALSE(Open(GUIFrameID::LevelPreviewFrame)) << "level " << c.level;
    }
    AdsMgr::Destroy();
}

}  // namespace
