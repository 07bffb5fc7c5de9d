// The company-level preview through taps: its pages, paging through the
// levels, the hints of the standards, and the level-up animation and close.
#include "support/WorldMapTestApp.h"

#include "design/LevelConfig.h"
#include "gui/GUIFrameMgr.h"
#include "model/ModelContext.h"
#include "save/SaveLoadMgr.h"
#include "screens/activity/UnlockItem.h"
#include "screens/operations/LevelConditionItem.h"
#include "screens/operations/LevelPreviewFrame.h"
#include "screens/operations/LevelPreviewWrapper.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"

namespace {

const std::string kUI = "levelPreviewUI(Clone)/";

// Each test drives the frame by taps and then reads the wrapper's labels, grids and pages back.
// Rows() and Unlocks() dereference View() unchecked, so Open() has to come before them.
class LevelPreviewTest : public WorldMapTestApp {
protected:
    // bUpgrading is static and outlives the frame, so a test that stops before its close would
    // otherwise pass a pending level-up on to the next one.
    void TearDown() override {
        LevelPreviewFrame::bUpgrading = false;
        WorldMapTestApp::TearDown();
    }
    void Open() {
        Gui().Active(GUIFrameID::LevelPreviewFrame);
        Pump(3);
        ASSERT_NE(View(), nullptr);
    }
    // Looked up afresh on each call, and null while there is no frame instance or no root.
    LevelPreviewWrapper* View() {
        auto* root = LevelPreviewFrame::Instance ? LevelPreviewFrame::Instance->Root() : nullptr;
        return root ? root->GetComponent<LevelPreviewWrapper>() : nullptr;
    }
    // The standard rows shown, as (standard, done).
    std::vector<std::pair<int32_t, bool>> Rows() {
        std::vector<std::pair<int32_t, bool>> out;
        auto* grid = View()->standardsGrid->gameObject();
        // Pairs come out in child order, which lets a test match them to the config by index.
        // Children without a LevelConditionItem are left out.
        for (int32_t i = 0; i < grid->childCount(); ++i)
            if (auto* r = grid->GetChild(i)->GetComponent<LevelConditionItem>()) out.emplace_back(r->param, r->bDone);
        return out;
    }
    size_t Unlocks() { return static_cast<size_t>(View()->unlockGrid->gameObject()->childCount()); }
    // Counts up from level 1 until the config lookup finds nothing, so the result is the last
    // level only while the levels are numbered without a gap.
    int32_t Levels() {
        int32_t n = 0;
        while (App::Game()->GDHolder()->GetCompanyLevelConfig(n + 1)) ++n;
        return n;
    }
};

TEST_F(LevelPreviewTest, PagesThroughTheLevelsAndKeepsTheLastPage) {
    Open();
    const auto& design = *App::Game()->GDHolder();
    ASSERT_EQ(Company().Level(), 1);
    // The preview opens on the level after the company's own: at level 1 it shows what level 2
    // asks for.
    EXPECT_EQ(View()->previewLevel, 2);
    auto cfg = design.GetCompanyLevelConfig(2);
    ASSERT_EQ(Rows().size(), cfg->standards.size());
    for (size_t i = 0; i < cfg->standards.size(); ++i) {
        EXPECT_EQ(Rows()[i].first, cfg->standards[i]);
        // standards and values run in parallel, and reaching a value exactly already meets it: 3
        // of 3 is done.
        const bool met = Company().GetLevelStandardCurrentValue(cfg->standards[i]) >= cfg->values[i];
        EXPECT_EQ(Rows()[i].second, met);
        EXPECT_EQ(View()->standardsGrid->gameObject()->GetChild(static_cast<int32_t>(i))->name(),
                  "standard_" + std::to_string(i));
    }
    EXPECT_EQ(View()->lb_currentLevel->text(), "1");
    EXPECT_EQ(View()->lb_requiredLevel->text(), ModelContext::Format(Text("levelRequirement"), {"2"}));
    // The grid holds the unlocks of all three kinds together, so its count is the sum of the three
    // lists.
    EXPECT_EQ(Unlocks(),
              design.GetNextLevelUnlockContent(2, 1).size() + design.GetNextLevelUnlockContent(2, 2).size() +
                  design.GetNextLevelUnlockContent(2, 3).size());
    // Back to 1, and no further.
    Tap(kUI + "page0/levelGroup/btn_prev");
    Tap(kUI + "page0/levelGroup/btn_prev");
    EXPECT_EQ(View()->previewLevel, 1);
    // Forward to the last level, then the max-level marker with the last unlocks kept.
    const int32_t last = Levels();
    // Starting from level 1 this takes last - 1 taps; with 5 levels, four taps end on 5.
    for (int32_t l = 1; l < last; ++l) Tap(kUI + "page0/levelGroup/btn_next");
    EXPECT_EQ(View()->previewLevel, last);
    // Taken before the extra tap, which must leave this grid as it is while the standards give way
    // to the marker.
    const size_t lastUnlocks = Unlocks();
    Tap(kUI + "page0/levelGroup/btn_next");
    EXPECT_EQ(View()->previewLevel, last);
    EXPECT_TRUE(View()->maxLevelMark->activeSelf());
    EXPECT_FALSE(View()->standardsGrid->gameObject()->activeSelf());
    EXPECT_EQ(Unlocks(), lastUnlocks);
    // The statistics page, remembered for the next opening.
    Tap(kUI + "tabs/tab1");
    EXPECT_EQ(LevelPreviewFrame::Instance->startPageIndex, 1);
    EXPECT_TRUE(View()->pages[1]->activeSelf());
    EXPECT_FALSE(View()->pages[0]->activeSelf());
    EXPECT_EQ(View()->lb_routes->text(), std::to_string(Company().allRoutes.Count()) + Text("routeLineUnit"));
    EXPECT_EQ(View()->lb_pilots->text(), std::to_string(Company().PilotCount()));
    EXPECT_GT(View()->airplaneGrid->gameObject()->childCount(), 0);
    Tap(kUI + "TopArea/btn_close");
    Pump(30);
    EXPECT_FALSE(LevelPreviewFrame::Instance->IsActive());
    // A close with bUpgrading unset writes no backup.
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), 0);
    Open();
    EXPECT_TRUE(View()->pages[1]->activeSelf());
}

TEST_F(LevelPreviewTest, AStandardsTapShowsItsHintOrNothing) {
    Open();
    auto* grid = View()->standardsGrid->gameObject();
    // standard -> an NPC hint opens
    for (const auto& [standard, hint] : {std::pair{1, true}, {3, false}, {5, false}, {6, true}}) {
        auto* row = grid->GetChild(0)->GetComponent<LevelConditionItem>();
        // The first row is set up again for each case, so the cases don't depend on which
        // standards the level's config lists.
        row->Init("", "", standard, false);
        engine::UICamera::TapObject(row->gameObject());
        Pump(2);
        EXPECT_EQ(Gui().IsActive(GUIFrameID::NPCDialogFrame), hint) << standard;
        // Case 3 follows case 1, whose dialog would still be open and fail the check that no hint
        // shows.
        Gui().DeActive(GUIFrameID::NPCDialogFrame);
        Pump(30);
    }
}

TEST_F(LevelPreviewTest, ALevelUpAnimatesFromTheOldLevelAndItsCloseWritesTheBackup) {
    // Both are set before opening, since the frame picks its level-up course as it opens. Level 4
    // here means the company has just risen from 3.
    Company().currentLevel = 4;
    LevelPreviewFrame::bUpgrading = true;
    Open();
    EXPECT_TRUE(LevelPreviewFrame::Instance->bPlayingUpgradeAnim);
    // First what level 4 asked for and brought, with the old level on the label.
    EXPECT_EQ(View()->previewLevel, 4);
    EXPECT_EQ(View()->lb_currentLevel->text(), "3");
    EXPECT_EQ(Rows().size(), App::Game()->GDHolder()->GetCompanyLevelConfig(4)->standards.size());
    // The messages wait for the animation.
    Tap(kUI + "TopArea/btn_close");
    EXPECT_TRUE(LevelPreviewFrame::Instance->IsActive());
    // Half a second in, the label has gone from 3 to 4 and the preview from 4 to 5; after another
    // half the animation is over and the close button works.
    PumpSeconds(0.5f);
    EXPECT_EQ(View()->lb_currentLevel->text(), "4");
    EXPECT_EQ(View()->previewLevel, 5);
    PumpSeconds(0.5f);
    EXPECT_FALSE(LevelPreviewFrame::Instance->bPlayingUpgradeAnim);
    EXPECT_EQ(Rows().size(), App::Game()->GDHolder()->GetCompanyLevelConfig(5)->standards.size());
    // Counted just before the close, so the difference of one belongs to that close alone.
    const int baks = SaveLoadMgr::SaveBakCount();
    Tap(kUI + "TopArea/btn_close");
    Pump(30);
    EXPECT_FALSE(LevelPreviewFrame::Instance->IsActive());
    EXPECT_EQ(SaveLoadMgr::SaveBakCount(), baks + 1);
    EXPECT_FALSE(LevelPreviewFrame::bUpgrading);
}

}  // namespace
