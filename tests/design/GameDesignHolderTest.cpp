/*
 * Loads small sets of tables through the whole holder and checks the indexes, random picks and log
 * lines that result. Most tests call WriteWorld, replace the tables they want damaged, and only
 * then load a fresh holder, because the rows are read at that moment. Where the log matters,
 * LogCapture is made before the load so that it sees the lines. The expected counts and ids come
 * straight from the rows in WriteWorld, so a change to one row there can shift several tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "design/DesignFixture.h"
#include "design/GameDesignHolder.h"
#include "design/StringResMgr.h"
#include "engine/core/Random.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class GameDesignHolderTest : public DesignFixture {
protected:
    // Writes tables with repeated ids, closed rows and rows out of order, which the tests below
    // rely on. Tables not written here are simply absent, and the holder logs them as missing and
    // carries on.
    void WriteWorld() {
        // The second row of id 1 has a name so a test can tell which row was kept. City 2 is
        // closed, as it lacks bOpen1.
        Table("city", R"([{"id":1,"bOpen1":1},{"id":2},{"id":1,"name":"second"}])");
        // Id 10 appears twice with both rows open, and only the second has a desc. Route 11 is
        // closed but asks for the same level as the open route 12.
        Table("routes", R"([
            {"id":10,"startCity":1,"endCity1":1,"bOpen1":1,"requiredMainLv":2},
            {"id":11,"startCity":1,"endCity1":2,"bOpen1":0,"requiredMainLv":2},
            {"id":10,"startCity":1,"endCity1":2,"bOpen1":1,"desc":"dup"},
            {"id":12,"startCity":1,"endCity1":2,"bOpen1":1,"requiredMainLv":2}])");
        Table("levels", R"([{"id":1,"bOpen1":1},{"id":2,"bOpen1":1},{"id":3,"bOpen1":0}])");
        Table("objects", R"([{"id":100},{"id":200,"bContainer":true,"bInBuildList":1}])");
        // Object 200 comes before object 100 although its id is larger, and rows 1 and 3 both
        // claim level 1 of object 200.
        Table("objectLevels", R"([
            {"id":1,"objectId":200,"level":1},{"id":2,"objectId":100,"level":2,"bShowInUnlock":1,"requiredMainLv":2},
            {"id":3,"objectId":200,"level":1,"name":"dup"},{"id":4,"objectId":200,"level":2,"bShowInUnlock":1,"requiredMainLv":2}])");
        // Pilots are type 0: three of quality 1, two of quality 2, one of quality 3. The last row
        // uses id 1 again for a hostess, and row 7 gives a hostess a couple.
        Table("people", R"([
            {"id":1,"type":0,"quality":1,"bCanSearch":1,"coupleId":5},
            {"id":2,"type":0,"quality":1,"bCanSearch":1},
            {"id":3,"type":0,"quality":1,"bCanSearch":1},
            {"id":4,"type":0,"quality":2,"bCanSearch":1},
            {"id":5,"type":0,"quality":2,"bCanSearch":1},
            {"id":6,"type":0,"quality":3,"bCanSearch":1},
            {"id":7,"type":1,"quality":0,"bCanSearch":1,"coupleId":1},
            {"id":8,"type":2,"quality":0,"bCanSearch":1},
            {"id":1,"type":1,"quality":0}])");
        Table("randomNames", R"([{"id":1,"surName":"s1","femaleFirstName":"f1","maleFirstName":"m1"},
            {"id":1,"surName":"sX","femaleFirstName":"fX","maleFirstName":"mX"},
            {"id":2,"surName":"s2","femaleFirstName":"f2","maleFirstName":"m2"}])");
        Table("review",
              R"([{"id":1,"objectId":12001,"objectLv":1,"bGood":1},{"id":2,"objectId":12001,"objectLv":2,"bGood":1},
            {"id":3,"objectId":12003,"objectLv":0,"bGood":0},{"id":4,"objectId":12003,"objectLv":2,"bGood":0}])");
        // Row 99 holds function 12, so a search by row id and one by function id give different
        // answers.
        Table(
            "unlock",
            R"([{"id":11,"functionId":11,"level":1},{"id":99,"functionId":12,"level":2},{"id":13,"functionId":13,"level":2}])");
        Table(
            "scenarioConf",
            R"([{"pk":5,"dialogType":1,"serialIndex":1},{"pk":5,"serialIndex":2},{"pk":6,"dialogType":20},{"pk":7,"dialogType":20}])");
        // Guide 51002 comes first and its steps are split by another guide, so grouping has to
        // gather rows that are not neighbours.
        Table("guideDetailConf",
              R"([{"guideGid":51002,"step":1},{"guideGid":50001,"step":1},{"guideGid":51002,"step":2}])");
        Table("skills", R"([{"id":1,"type":3,"level":2},{"id":2,"type":3,"level":1},{"id":3,"type":4,"level":1}])");
    }
};

TEST_F(GameDesignHolderTest, FirstRowWinsAndMapsKeepFirstAppearance) {
    WriteWorld();
    GameDesignHolder h;
    std::vector<std::pair<int32_t, size_t>> guides;
    // InitNBG is called during the load, once per guide with its gathered steps, so it must be set
    // before that.
    h.InitNBG = [&](int32_t gid, const DesignList<GuideDetailConf>& steps) { guides.emplace_back(gid, steps.size()); };
    LogCapture log;
    h.InitGameConfigWithLocalData();
    // The world is incomplete on purpose, so errors about missing tables and repeated ids are
    // expected; an error of another kind fails the test.
    for (const auto& l : log.Lines())
        if (l.level == LogLevel::Error) {
            EXPECT_TRUE(l.text.find("missing") != std::string::npos ||
                        l.text.find("is already the id of row") != std::string::npos)
                << l.text;
        }
    // Rows are counted from 0: the third route repeats the id of the first.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Json/routes row 2 column id: 10 is already the id of row 0"));

    EXPECT_EQ(h.GetCityById(1)->name, "");  // not "second"
    EXPECT_EQ(h.allCityDic.Count(), 2);
    // The open list is built from rows and not from the id map, so it holds 10, 10 and 12. Index 1
    // is therefore the repeated row, while a search for id 10 finds the first.
    ASSERT_EQ(h.allRouteList.size(), 3u);  // both rows of id 10 are open routes
    EXPECT_EQ(h.GetRouteConfigByIdx(1)->desc, "dup");
    EXPECT_EQ(h.GetRouteConfig(10)->desc, "");
    // A closed route is left out of the open list but can still be found by id.
    EXPECT_FALSE(h.GetRouteConfig(11)->bOpen);
    EXPECT_EQ(h.GetRouteConfigByIdx(2)->id, 12);
    EXPECT_EQ(h.GetRouteConfigByIdx(-1), nullptr);
    EXPECT_EQ(h.GetRouteConfigByIdx(3), nullptr);

    // Level 3 is closed, so it cannot be looked up and does not raise the highest level.
    EXPECT_EQ(h.GetCompanyLevelConfig(3), nullptr);
    EXPECT_EQ(h.GetMaxCompanyLevel(), 2);

    // Object levels: grouped in first-appearance order of objectId, linked to the object.
    ASSERT_EQ(h.allObjectLevelsDic.Count(), 2);
    EXPECT_EQ(h.allObjectLevelsDic.At(0).first, 200);
    // The object's own list keeps all three rows, the repeated level included, while a search for
    // level 1 stops at the first, row 1.
    EXPECT_EQ(h.GetObjectConfig(200)->allLevels.size(), 3u);
    EXPECT_EQ(h.GetObjectLevelConfig(200, 1)->id, 1);
    EXPECT_EQ(h.GetObjectLevelConfig(200, 9), nullptr);
    EXPECT_EQ(h.GetObjectLevelConfig(999, 1), nullptr);
    EXPECT_EQ(h.GetObjectLevelConfigById(2)->objectId, 100);
    EXPECT_TRUE(h.GetObjectAllLevelConfig(999).empty());
    EXPECT_EQ(h.GetAllContainerObjectConfig().size(), 1u);
    EXPECT_EQ(h.GetAllBuildableObjectConfig().size(), 1u);

    // People: the first row of id 1 (a pilot) wins everywhere; the hostess row of id 1 is indexed as hostess.
    EXPECT_EQ(h.GetPeopleConfig(1)->type, 0);
    // Quality 1 goes to B (ids 1, 2, 3), quality 2 to A (ids 4, 5) and quality 3 to S (id 6). The
    // second row of id 1 adds nothing to the pilot lists.
    EXPECT_EQ(h.pilotOfB.size(), 3u);
    EXPECT_EQ(h.pilotOfA.size(), 2u);
    EXPECT_EQ(h.allPilotOfS.size(), 1u);
    EXPECT_EQ(h.GetCountOfPeople(3, 0), 0);
    // The arguments are quality, then type: this counts pilots 1, 2 and 3.
    EXPECT_EQ(h.GetCountOfPeople(1, 0), 3);
    EXPECT_EQ(h.GetCountOfPeople(0, 1), 1);
    ASSERT_EQ(h.peopleBonds.size(), 1u);  // hostess couples add no bond
    EXPECT_EQ(h.peopleBonds[0].peopleId1, 1);
    EXPECT_EQ(h.peopleBonds[0].peopleId2, 5);
    // The joined pilot list starts with grade A, not with the first row of the table.
    EXPECT_EQ(h.GetAllPilot().front()->quality, 2);
    // A person of type 2 is found by id but is not among the pilots.
    EXPECT_EQ(h.GetPeopleConfig(8)->type, 2);
    EXPECT_FALSE(h.politDic.ContainsKey(8));

    // Names: a repeated id adds no names.
    EXPECT_EQ(h.surNames, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(h.maleFirstNames.size(), 2u);

    EXPECT_EQ(h.GetFunctionUnlockLevel(12), -1);  // by row id, not functionId
    EXPECT_EQ(h.GetFunctionUnlockLevel(13), 2);
    // The second argument picks the kind of content. Kind 1 gives function ids, so row 99 appears
    // as 12.
    EXPECT_EQ(h.GetNextLevelUnlockContent(2, 1), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(h.GetNextLevelUnlockContent(2, 2), (std::vector<int32_t>{10, 12}));  // open rows only, 11 is closed
    // Kind 3 gives the row ids of object levels, in the order of the grouped objects: row 4
    // belongs to object 200, which was met first, so it comes before row 2.
    EXPECT_EQ(h.GetNextLevelUnlockContent(2, 3), (std::vector<int32_t>{4, 2}));
    EXPECT_TRUE(h.GetNextLevelUnlockContent(3, 1).empty());
    EXPECT_TRUE(h.GetNextLevelUnlockContent(2, 4).empty());
    // Being open is not required here: route 11 is closed, yet it is the first row that ends in
    // city 2.
    EXPECT_EQ(h.GetRouteConfigByCity(2)->id, 11);
    EXPECT_EQ(h.GetRouteConfigByCity(9), nullptr);

    // The scenario lookup gives only the first line of a pk; the query below gives both lines of
    // pk 5.
    EXPECT_EQ(h.GetScenarioCfg(5)->serialIndex, 1);
    EXPECT_EQ(h.allPassengerTalkScenario.Find(20)->size(), 2u);
    EXPECT_EQ(h.GetRandomtPassengerTalk(21), nullptr);
    EXPECT_EQ(h.ScenarioConfMgr.QueryConfig(5)->Count(), 2);
    // Skills are found by their level value and not by position, since the level 2 row of type 3
    // comes first in the table.
    EXPECT_EQ(h.GetSkillConfig(3, 1)->id, 2);
    EXPECT_EQ(h.GetSkillConfig(3, 3), nullptr);
    EXPECT_EQ(guides, (std::vector<std::pair<int32_t, size_t>>{{51002, 2}, {50001, 1}}));
    // The offers are built in code, so they are there without any table.
    EXPECT_EQ(h.IAPItems.size(), 6u);
    EXPECT_EQ(h.GetUIHelpItems(1, 0), nullptr);
}

// The region belongs to each read: two holders and two text tables read for two
// regions side by side, and a set read again keeps the region it was read for.
TEST_F(GameDesignHolderTest, EachReadTakesItsOwnRegion) {
    WriteWorld();
    Table("localization", R"([{"name":"hi","en":"Hello","zh":"你好","tw":"妳好","en1":"Hello R1"}])");
    GameDesignHolder region1, region0;
    StringResMgr texts1, texts0;
    // The loads for the two regions take turns while all four objects are alive. If the region
    // were kept in one shared place, a later load would change what an earlier one reports.
    region1.InitGameConfigWithLocalData(1);
    texts0.InitStringConfByJson(0);
    region0.InitGameConfigWithLocalData(0);
    texts1.InitStringConfByJson(1);
    EXPECT_EQ(region1.Cfg->gameRegion, 1);
    EXPECT_EQ(region0.Cfg->gameRegion, 0);
    EXPECT_EQ(region1.allRouteList.size(), 3u);  // the rows open only through bOpen1
    EXPECT_TRUE(region0.allRouteList.empty());
    // The end city comes from the endCity1 column only for region 1. Region 0 does not read that
    // column and is left with 0.
    EXPECT_EQ(region1.GetRouteConfig(10)->endCity, 1);
    EXPECT_EQ(region0.GetRouteConfig(10)->endCity, 0);
    EXPECT_TRUE(region1.GetCityById(1)->bOpen);
    EXPECT_FALSE(region0.GetCityById(1)->bOpen);
    EXPECT_EQ(region1.GetMaxCompanyLevel(), 2);
    EXPECT_EQ(region0.GetMaxCompanyLevel(), 0);
    // Region 1 prefers the en1 text where a row has one; region 0 reads the plain en column.
    EXPECT_EQ(texts1.GetMutiText("hi"), "Hello R1");
    EXPECT_EQ(texts0.GetMutiText("hi"), "Hello");

    // Builds the raw rows again after both loads, region 0 first. Each set must still use its own
    // region. The count of 4 includes the closed row and the repeated id, since these lists are
    // not filtered.
    region0.Cfg->CreateRoutes();
    region1.Cfg->CreateRoutes();
    region0.Cfg->CretateCities();
    ASSERT_EQ(region1.Cfg->allRoutes.size(), 4u);
    EXPECT_TRUE(region1.Cfg->allRoutes[0]->bOpen);
    EXPECT_FALSE(region0.Cfg->allRoutes[0]->bOpen);
    EXPECT_FALSE(region0.Cfg->allCities[0]->bOpen);
}

// Level row 77 belongs to object 555, which does not exist. Unlike the dangling ids in the next
// test, this ends the indexing.
TEST_F(GameDesignHolderTest, OrphanLevelRowStopsIndexingAndIsNamed) {
    WriteWorld();
    Table("objectLevels", R"([{"id":1,"objectId":200,"level":1},{"id":77,"objectId":555,"level":3}])");
    GameDesignHolder h;
    LogCapture log;
    // Calls InitGameConfig directly, with a configuration for region 1, because the test needs its
    // result.
    auto conf = std::make_shared<PBConf>(1);
    EXPECT_FALSE(h.InitGameConfig(conf));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "objectLevels row 77"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "object 555"));
    // Indexing runs in a fixed order, and what came before the failure stays. Routes are ready by
    // then; people, unlocks, reviews and offers come later and remain empty, so a false result
    // means a half-filled holder.
    EXPECT_NE(h.GetRouteConfig(10), nullptr);  // built before the failure
    EXPECT_TRUE(h.peopleConfDic.empty());
    EXPECT_TRUE(h.unlocks.empty());
    EXPECT_TRUE(h.goodReviews.empty());
    EXPECT_TRUE(h.IAPItems.empty());
}

// An id that points at nothing is an error naming the table, the row and the column,
// and the row takes its fallback: the game goes on.
TEST_F(GameDesignHolderTest, DanglingIdsAreNamedAndTakeTheirFallbacks) {
    WriteWorld();
    // Route 10 starts in an unknown city and route 11 ends in one. Route 12 is whole and must be
    // the only open one left.
    Table("routes", R"([{"id":10,"startCity":99999,"endCity1":1,"bOpen1":1},
        {"id":11,"startCity":1,"endCity1":99999,"bOpen1":1},{"id":12,"startCity":1,"endCity1":2,"bOpen1":1}])");
    Table("review", R"([{"id":1,"objectId":100,"objectLv":1,"bGood":1},{"id":2,"objectId":99999,"bGood":1}])");
    Table("unlock", R"([{"id":11,"functionId":11,"level":1},{"id":12,"functionId":99999,"level":2}])");
    Table("levels", R"([{"id":1,"bOpen1":1,"unlocks":[11,99999]},{"id":2,"bOpen1":1}])");
    Table("people", R"([{"id":1,"type":0,"quality":1,"skills":[3,99999],"coupleId":99999},{"id":2,"type":1}])");
    // childrenInitLevel runs beside children by position. When child 99999 is dropped its level 2
    // must go too, or the remaining levels would belong to the wrong children.
    Table("objects", R"([{"id":100,"parent":99999,"children":[200,99999],"childrenInitLevel":[1,2],
        "addOns":[99999]},{"id":200}])");
    Table("objectLevels", R"([{"id":1,"objectId":200,"level":1,"prevObjId":99999},{"id":2,"objectId":100,"level":1}])");
    Table("foods", R"([{"id":1,"effectCity":99999},{"id":2,"effectCity":2}])");
    Table("MainTask", R"([{"id":1,"prevId":99999},{"id":2,"prevId":1}])");
    // A dialogId has to be the line's own name, made of pk and serialIndex: the third row's 3001_3
    // fits, the other two do not.
    Table("scenarioConf", R"([{"pk":3001,"serialIndex":1,"dialogId":"a"},{"pk":3001,"serialIndex":2,"dialogId":"99999"},
        {"pk":3001,"serialIndex":3,"dialogId":"3001_3"}])");
    // Three cases: a story that does not exist, one that does, and 0, which means no story and is
    // not an error.
    Table("guideDetailConf", R"([{"guideGid":50001,"step":1,"scenarioId":99999},
        {"guideGid":50001,"step":2,"scenarioId":3001},{"guideGid":50002,"step":1,"scenarioId":0}])");
    // A peopleType is checked by range: 1 is valid, while 99999 and -1 fall outside on either
    // side.
    Table("npcDialog", R"([{"id":1,"peopleType":99999},{"id":2,"peopleType":1},{"id":3,"peopleType":-1}])");
    GameDesignHolder h;
    LogCapture log;
    h.InitGameConfigWithLocalData();
    struct Case {
        const char* logged;
    };
    // The messages give the row counted from 0 and the row's id or pk. The column is the record's
    // name for it, so endCity is reported though the table's column is endCity1.
    for (const Case c : {Case{"table Json/routes row 0 (id 10) column startCity: 99999 is missing from Json/city"},
                         Case{"table Json/routes row 1 (id 11) column endCity: 99999 is missing from Json/city"},
                         Case{"table Json/review row 1 (id 2) column objectId: 99999 is missing from Json/objects"},
                         Case{"table Json/unlock row 1 (id 12) column functionId: 99999"},
                         Case{"table Json/levels row 0 (id 1) column unlocks: 99999 is missing from Json/unlock"},
                         Case{"table Json/people row 0 (id 1) column skills: 99999 is missing from Json/skills"},
                         Case{"table Json/people row 0 (id 1) column coupleId: 99999"},
                         Case{"table Json/objects row 0 (id 100) column parent: 99999"},
                         Case{"table Json/objects row 0 (id 100) column children: 99999"},
                         Case{"table Json/objects row 0 (id 100) column addOns: 99999"},
                         Case{"table Json/objectLevels row 0 (id 1) column prevObjId: 99999"},
                         Case{"table Json/foods row 0 (id 1) column effectCity: 99999 is missing from Json/city"},
                         Case{"table Json/MainTask row 0 (id 1) column prevId: 99999"},
                         Case{"table Json/guideDetailConf row 0 (id 50001) column scenarioId: 99999 is missing"},
                         Case{"table Json/npcDialog row 0 (id 1) column peopleType: 99999 is no kind of person"},
                         Case{"table Json/npcDialog row 2 (id 3) column peopleType: -1 is no kind of person"},
                         Case{"table Json/scenarioConf row 0 (pk 3001) column dialogId: \"a\" names no line"},
                         Case{"table Json/scenarioConf row 1 (pk 3001) column dialogId: \"99999\" names no line"}})
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.logged;
    // The other half of the check: rows that are in order must not be reported, or real errors
    // would be lost among false ones.
    for (const auto& l : log.Lines()) {
        const bool story = l.text.find("column scenarioId") != std::string::npos;
        EXPECT_FALSE(story && l.text.find("guideDetailConf row 1") != std::string::npos)
            << "a story that exists: " << l.text;
        EXPECT_FALSE(story && l.text.find("guideDetailConf row 2") != std::string::npos) << "no story (0): " << l.text;
        EXPECT_FALSE(l.text.find("npcDialog row 1") != std::string::npos &&
                     l.text.find("peopleType") != std::string::npos)
            << "a kind of person: " << l.text;
        EXPECT_EQ(l.text.find("scenarioConf row 2 (pk"), std::string::npos) << "the line's own name: " << l.text;
    }
    // The fallbacks.
    ASSERT_EQ(h.allRouteList.size(), 1u);
    EXPECT_EQ(h.allRouteList[0]->id, 12);
    EXPECT_FALSE(h.GetRouteConfig(10)->bOpen);
    // Lists lose only the entry that points at nothing and keep the rest; single ids become 0,
    // which stands for none.
    EXPECT_EQ(h.GetCompanyLevelConfig(1)->unlocks, std::vector<int32_t>{11});
    EXPECT_EQ(h.GetPeopleConfig(1)->skills, std::vector<int32_t>{3});
    EXPECT_EQ(h.GetPeopleConfig(1)->coupleId, 0);
    const auto obj = h.GetObjectConfig(100);
    EXPECT_EQ(obj->parent, 0);
    EXPECT_EQ(obj->children, std::vector<int32_t>{200});
    EXPECT_EQ(obj->childrenInitLevel, std::vector<int32_t>{1});
    EXPECT_TRUE(obj->addOns.empty());
    EXPECT_EQ(h.GetObjectLevelConfigById(1)->prevObjId, 0);
    EXPECT_EQ(h.GetFoodById(1)->effectCity, 0);
    EXPECT_EQ(h.GetFoodById(2)->effectCity, 2);
    EXPECT_EQ(h.GetMainTaskConfig(1)->prevId, 0);
    EXPECT_EQ(h.GetMainTaskConfig(2)->prevId, 1);
    EXPECT_EQ(h.IAPItems.size(), 6u);  // indexing ran to its end
}

TEST_F(GameDesignHolderTest, ReviewAndRecruitPicks) {
    WriteWorld();
    GameDesignHolder h;
    h.InitGameConfigWithLocalData();
    // The shared generator is seeded so the draws below are the same on each run.
    engine::Random::Shared().Seed(7);
    std::map<int32_t, int> seen;
    // With two matching rows, 200 draws are enough to meet both.
    for (int i = 0; i < 200; ++i) seen[h.GetRandomGoodReview(12001, 0)->id]++;
    EXPECT_EQ(seen.size(), 2u);  // below 1: any level
    for (int i = 0; i < 50; ++i) EXPECT_EQ(h.GetRandomGoodReview(12001, 2)->id, 2);
    // Bad reviews treat the level differently: 0 is a level of its own, and it takes a negative
    // number, as below, to accept any level.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(h.GetRandomBadReview(12003, 0)->id, 3);  // 0 matches only level 0
    seen.clear();
    for (int i = 0; i < 200; ++i) seen[h.GetRandomBadReview(12003, -1)->id]++;
    EXPECT_EQ(seen.size(), 2u);
    // Null is the answer both for an object with reviews of the other kind only and for an object
    // with none.
    EXPECT_EQ(h.GetRandomBadReview(12001, 0), nullptr);
    EXPECT_EQ(h.GetRandomGoodReview(12006, 0), nullptr);

    // Method 1: three B pilots and one drawn A pilot, a quarter each.
    seen.clear();
    // With 8000 draws each share should be near 2000, and 400 either way is allowed. Even chance
    // swings are far smaller than that, so the check is steady.
    const int n = 8000;
    for (int i = 0; i < n; ++i) seen[h.GetRandomPilotConfig(1)->id]++;
    // Each call first draws one of the two A pilots to stand beside the B pilots, so ids 4 and 5
    // together make up one quarter.
    int aCount = seen[4] + seen[5];
    for (int id : {1, 2, 3}) EXPECT_NEAR(seen[id], n / 4, n / 20) << id;
    EXPECT_NEAR(aCount, n / 4, n / 20);
    // Method 2 draws from grade A alone.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(h.GetRandomPilotConfig(2)->quality, 2);
    // Method 0 without grade C pilots: only the one drawn B row.
    EXPECT_EQ(h.GetRandomPilotConfig(0)->quality, 1);
    // The hostesses here all have quality 0, so method 2 has nobody to offer and gives null.
    EXPECT_EQ(h.GetRandomHostressConfig(2), nullptr);
}

TEST_F(GameDesignHolderTest, EnergyOffersDependOnPurchases) {
    for (bool iap : {false, true}) {
        // InitIAPItems asks this hook while it builds the list, so it is set first. The base
        // fixture resets the hook after the test.
        DesignRuntime::isIAPEnabled = [iap] { return iap; };
        GameDesignHolder h;
        h.InitIAPItems();
        std::vector<int32_t> mana;
        // The first three offers are the same either way; only the last three change, 10, 20 and
        // 40 with purchases against 70, 120 and 200 without.
        for (const auto& o : h.IAPItems) mana.push_back(o.mana);
        EXPECT_EQ(
            mana,
            iap ? (std::vector<int32_t>{10, 50, 100, 10, 20, 40}) : (std::vector<int32_t>{10, 50, 100, 70, 120, 200}));
    }
}

TEST_F(GameDesignHolderTest, SeasonTablesHoldTheirCodes) {
    // No load is needed, as the constructor fills these tables.
    GameDesignHolder h;
    // Order and repeats are part of the table: 13 stands twice in this list, so it must not be
    // turned into a set.
    EXPECT_EQ(h.seasonWeathers4Tropic[3], (std::vector<int32_t>{1, 2, 3, 5, 13, 13, 47, 37}));
    EXPECT_EQ(h.seasonWeathers4Frigid[2].size(), 10u);
    EXPECT_EQ(h.seasonWeathers4Temperate[0], (std::vector<int32_t>{1, 2, 4, 6, 12, 37, 22}));
}

// The help table is never used, so nothing else notices a damaged one: it is named on the log, the
// help stays empty and the other tables load. The shipped table, with no entries, says nothing.
TEST_F(GameDesignHolderTest, ADamagedHelpTableIsNamedAndTheHelpStaysEmpty) {
    struct Case {
        const char* json;
        LogLevel level;
        const char* logged;  // empty: no line names the table
    };
    // An empty array is a valid table without rows and stays quiet, while an empty object is
    // reported. In an object root the members count as rows and are named by key, as with "rows".
    // A field of the wrong type is only a warning, not an error.
    const Case cases[] = {
        {"[]", LogLevel::Error, ""},
        {R"({"rows": 5})", LogLevel::Error, "table Json/uiHelp row \"rows\" is not an object"},
        {"[1, 2]", LogLevel::Error, "table Json/uiHelp row 0 is not an object"},
        {R"("help")", LogLevel::Error, "holds no rows (root is string"},
        {R"([{"id":)", LogLevel::Error, "does not parse"},
        {R"([{"id":"one","frameId":5}])", LogLevel::Warning, "table Json/uiHelp row 0 field id"},
        {"{}", LogLevel::Error, "table Json/uiHelp holds no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        WriteWorld();
        // Written before the holder loads. The name is used again in each round, so the new text
        // replaces the last case's table.
        Table("uiHelp", c.json);
        GameDesignHolder h;
        LogCapture log;
        h.InitGameConfigWithLocalData();
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.level, c.logged));
        } else {
            // For the quiet case it is not enough that no error appears: no line at any level may
            // mention the table.
            for (const auto& l : log.Lines()) EXPECT_EQ(l.text.find("uiHelp"), std::string::npos) << l.text;
        }
        // Frame 5 is the one named in the row with the bad id, so this also shows that such a row
        // does not reach the help items.
        EXPECT_EQ(h.GetUIHelpItems(5, 0), nullptr);
        EXPECT_EQ(h.GetUIHelpConfig(1), nullptr);
        EXPECT_NE(h.GetRouteConfig(10), nullptr) << "the other tables load";
    }
}

}  // namespace
