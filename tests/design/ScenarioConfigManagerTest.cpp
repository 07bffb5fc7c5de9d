// The scenario indexes built from table rows.
#include "design/ScenarioConfigManager.h"

#include <gtest/gtest.h>

namespace {

// Builds one table row. The default type 1 is too low to form a dialog set, so such rows only
// build scenarios. The key given here is the text that Keys reads back.
std::shared_ptr<PBScenarioConf> Line(int pk, int idx, std::string key, int type = 1, int relation = 0) {
    auto l = std::make_shared<PBScenarioConf>();
    l->pk = pk;
    l->serialIndex = idx;
    l->localization = std::move(key);
    l->dialogType = type;
    l->relationParam = relation;
    return l;
}

// Line numbers start at 1 and include Count(). A missing line becomes "<gap>", so a hole shows up
// in the comparison instead of being dereferenced.
std::vector<std::string> Keys(const ScenarioConfig& sc) {
    std::vector<std::string> out;
    for (int i = 1; i <= sc.Count(); ++i) out.push_back(sc.GetLine(i) ? sc.GetLine(i)->originalText : "<gap>");
    return out;
}

TEST(ScenarioConfigManagerTest, LinesGoByTheirSerialIndexAndARepeatedOneReplacesTheEarlier) {
    ScenarioConfigManager m;
    // The rows come unsorted, with a null among them that must be skipped. Scenario 7 gets index 2
    // twice, so "b" replaces "b-old" and the count stays 3.
    m.ParseConfig(
        {Line(7, 3, "c"), Line(7, 1, "a"), Line(8, 1, "other"), Line(7, 2, "b-old"), nullptr, Line(7, 2, "b")});
    ASSERT_NE(m.QueryConfig(7), nullptr);
    EXPECT_EQ(m.QueryConfig(7)->Count(), 3);
    EXPECT_EQ(Keys(*m.QueryConfig(7)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(m.QueryConfig(7)->GetLine(2)->stepID, 2);
    EXPECT_EQ(Keys(*m.QueryConfig(8)), (std::vector<std::string>{"other"}));
    EXPECT_EQ(m.QueryConfig(9), nullptr);
    EXPECT_EQ(m.QueryConfig(7)->GetLine(4), nullptr);
}

TEST(ScenarioConfigManagerTest, DialogSetsGroupByTypeAndInteractionSetsHoldOneLineEach) {
    ScenarioConfigManager m;
    // Scenarios 2 and 3 share type 5 and form one set. Both rows of scenario 4 have type 150 and
    // relation 2.
    m.ParseConfig({Line(1, 1, "guide"), Line(2, 1, "npc-a", 5, 3), Line(3, 1, "npc-b", 5, 9), Line(4, 1, "cmd", 150, 2),
                   Line(4, 2, "cmd2", 150, 2)});
    EXPECT_EQ(m.dialogTypeScenarioMap.Find(1), nullptr) << "types 2 and below are no sets";
    const auto& npc = *m.dialogTypeScenarioMap.Find(5);
    EXPECT_EQ(npc->RelationParam, 3) << "the set keeps its first row's relation";
    EXPECT_EQ(npc->dialogs.Count(), 2);
    const auto picked = m.QueryDialog(5);
    ASSERT_NE(picked, nullptr);
    // Either member of the set is a valid pick, so the test must not expect a particular one.
    EXPECT_TRUE(picked->ScenarioID == 2 || picked->ScenarioID == 3);
    EXPECT_EQ(m.QueryDialog(6), nullptr);

    EXPECT_EQ((*m.dialogTypeScenarioMap.Find(150))->dialogs.Count(), 1);
    EXPECT_EQ(m.QueryConfig(4)->Count(), 2);
    ASSERT_EQ(m.dialogOfInteractCmdList.size(), 2u) << "one interaction set per row";
    // Two sets match type 150 and relation 2, and the one from the earlier row is returned,
    // holding only its own line.
    const auto cmd = m.QueryDialogByInteractCmd(150, 2);
    ASSERT_NE(cmd, nullptr);
    EXPECT_EQ(Keys(*cmd), (std::vector<std::string>{"cmd"}));
    EXPECT_EQ(m.QueryDialogByInteractCmd(150, 3), nullptr);
}

}  // namespace
