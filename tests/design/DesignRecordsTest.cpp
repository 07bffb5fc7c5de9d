/*
 * Checks the values design records work out from their own fields and from rows they point at:
 * stars, scores, sprite and atlas names, joined texts. Some tests fill a record by hand and need
 * no tables; others write a few rows, load the holder and then ask the records. Records find texts
 * and tables through whichever string table and holder are in use, so the fixture only has to keep
 * one of each alive. Player data is absent unless a test sets a hook in DesignRuntime.
 */
#include <gtest/gtest.h>

#include "design/CityWeather.h"
#include "design/DesignFixture.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectEffectType.h"

namespace {

// Texts are "<key>" so a test sees which key a derived value looked up.
class DesignRecordsTest : public DesignFixture {
protected:
    // The base set-up goes first so both objects are made with the memory file system in place.
    // TearDown runs the other way round and frees them before the base puts the disk back.
    void SetUp() override {
        DesignFixture::SetUp();
        strings = std::make_unique<StringResMgr>();
        holder = std::make_unique<GameDesignHolder>();
    }
    void TearDown() override {
        holder.reset();
        strings.reset();
        DesignFixture::TearDown();
    }
    // Fills only the English column, which is the language a new string table starts in.
    void Text(const std::string& key, const std::string& en) {
        StringUnit u;
        u.en = en;
        strings->stringSS.TryAdd(key, u);
    }
    std::unique_ptr<StringResMgr> strings;
    std::unique_ptr<GameDesignHolder> holder;
};

TEST_F(DesignRecordsTest, PeopleAndWeatherValues) {
    PeopleConfig p;
    // Ids below 18000 have five stars whatever their quality; from 18000 on the stars are the
    // quality, here 2.
    p.id = 17999;
    p.quality = 2;
    EXPECT_EQ(p.Stars(), 5);
    p.id = 18000;
    EXPECT_EQ(p.Stars(), 2);
    p.type = 1;
    p.charm = 14;
    p.strength = 3;
    // For type 1 the ability shown is charm, 14, and not strength, 3.
    EXPECT_EQ(p.AbilityStr1(), "14[-]");
    EXPECT_EQ(p.FlightSafe(), 88);
    EXPECT_EQ(p.AtlasName(), "Atlas/crew1");

    struct W {
        int32_t code, danger, group;
    };
    // Danger and group are looked up separately: codes 47 and 37 share danger 21 but fall in
    // groups 5 and 6, while 10 and 59 share group 1 with dangers 0 and 27.
    for (W w :
         {W{10, 0, 1}, W{14, 12, 3}, W{47, 21, 5}, W{37, 21, 6}, W{26, 18, 4}, W{59, 27, 1}, W{20, 0, 1}, W{5, 0, 2}}) {
        EXPECT_EQ(CityWeather::WeatherDanger(w.code), w.danger) << w.code;
        EXPECT_EQ(CityWeather::GetWeatherTrueIdx(w.code), w.group) << w.code;
    }
    EXPECT_EQ(CityWeather::GetSpriteName(13), "weather_3");
}

TEST_F(DesignRecordsTest, ObjectLevelDescriptionsAndScores) {
    Text("d", "a {0} b {1}");
    ObjectLevelConfig l;
    l.desc = "d";
    l.effectType = 9;
    l.effectParam = 5;
    l.effectType2 = 3;
    l.effectParam2 = 2.5f;
    // The first effect fills {0} and the second {1}. Below, once the first effect has type 4 it
    // takes no place in the text, so 2.5 moves up to {0} and {1} stays unfilled.
    EXPECT_EQ(l.Desc(), "a 5 b 2.5");
    // Taken from the effect of type 3, which is in the second slot, and given as a whole number:
    // 2.5 becomes 2.
    EXPECT_EQ(l.DecorationScore(), 2);
    l.effectType = 4;
    EXPECT_EQ(l.Desc(), "a 2.5 b {1}");
    EXPECT_EQ(l.ServiceValue(), 5);

    struct S {
        int32_t objectId, level;
        const char* sprite;
    };
    // The sprite does not follow one pattern. Object 11006 swaps names by level, 10016 borrows the
    // icon of 10011, 11008 uses its own id, 12001 puts the level in the name, and 19001 gets the
    // general task icon.
    for (S s : {S{11006, 2, "toilet_2"}, S{11006, 3, "toilet_1"}, S{10016, 1, "icon_10011"}, S{11008, 1, "icon_11008"},
                S{12001, 4, "props_airplane_4"}, S{19001, 1, "icon_task"}}) {
        l.objectId = s.objectId;
        l.level = s.level;
        EXPECT_EQ(l.SpriteName(), s.sprite);
    }
    // The atlas changes exactly at object id 14000.
    l.objectId = 13999;
    EXPECT_EQ(l.GetAtlasName(), "Atlas/airlineItems");
    l.objectId = 14000;
    EXPECT_EQ(l.GetAtlasName(), "Atlas/common");
}

TEST_F(DesignRecordsTest, LevelAndRouteValues) {
    LevelConfig lv;
    // standards and values are matched by position. Standard 6 is at index 1, so its value is
    // 1500; without a 6 the answer is 999999999, a bar too high to meet by accident.
    lv.standards = {1, 6};
    lv.values = {3, 1500};
    EXPECT_EQ(lv.GetIncomeRequireMent(), 1500);
    lv.standards = {1, 2};
    EXPECT_EQ(lv.GetIncomeRequireMent(), 999999999);
    // The list starts at object 12001, so 12002 reads index 1 and gives 5. Ids before the start or
    // past the end give 0 and do not read outside the list.
    lv.rivalServiceLevels = {4, 5};
    EXPECT_EQ(lv.GetRivalServiceLevel(12002), 5);
    EXPECT_EQ(lv.GetRivalServiceLevel(12003), 0);
    EXPECT_EQ(lv.GetRivalServiceLevel(12000), 0);

    RouteConfig r;
    // The argument is an index into flightCost, and anything outside it gives -1. The required
    // level list is empty here, so even index 0 gives -1.
    r.flightCost = {0, 100};
    EXPECT_EQ(r.GetNewFlightCost(1), 100);
    EXPECT_EQ(r.GetNewFlightCost(2), -1);
    EXPECT_EQ(r.GetNewFlightCost(-1), -1);
    EXPECT_EQ(r.GetNewFlightRequiredMainLv(0), -1);
}

TEST_F(DesignRecordsTest, SkillDescriptionsJoinTheirRanges) {
    Table("city", R"([{"id":1},{"id":2}])");
    Table("routes", R"([{"id":10,"endCity1":1,"bOpen1":1},{"id":11,"endCity1":2,"bOpen1":1}])");
    holder->InitGameConfigWithLocalData();
    Text("cityName_1", "One");
    Text("cityName_2", "Two");
    Text("skillDesc_4", "[{0}] +{1}");
    Text("skillDesc_12", "moods {0}");
    SkillConfig s;
    s.type = 4;
    s.effectType = 4;
    s.rangeType = 2;
    s.effectParam1 = 6;
    s.rangeList = {10, 11, 99};
    EXPECT_EQ(s.EffectDesc(), "[One,Two,] +6");  // the missing last route still leaves its comma
    // The comma depends on the place in the list, not on the names written: 99 in the middle adds
    // neither name nor comma, and 11 is last, so nothing follows Two.
    s.rangeList = {10, 99, 11};
    EXPECT_EQ(s.EffectDesc(), "[One,Two] +6");
    s.type = 12;
    s.effectType = 12;
    s.rangeType = 1;
    s.effectParam1 = 30;
    // For this effect a rangeType of 1 leaves {0} unfilled; with rangeType 0 the amount goes in as
    // a percentage.
    EXPECT_EQ(s.EffectDesc(), "moods {0}");
    s.rangeType = 0;
    EXPECT_EQ(s.EffectDesc(), "moods 30%");
}

// Skill 1 applies everywhere, skill 2 only on routes of type 20001, skill 3 is switched off by
// effectOk, and skill 4 has a rangeType that does not count here. A later match replaces an
// earlier one and is not added: route 7 gives 9, not 14.
TEST_F(DesignRecordsTest, SkillEffectValueTakesTheLastThatApplies) {
    Table("skills", R"([{"id":1,"type":1,"level":1,"effectType":1,"effectOk":true,"effectParam1":5},
        {"id":2,"type":2,"level":1,"effectType":1,"effectOk":true,"effectParam1":9,"rangeType":2,"rangeList":[20001]},
        {"id":3,"type":3,"level":1,"effectType":1,"effectOk":false,"effectParam1":50},
        {"id":4,"type":4,"level":1,"effectType":1,"effectOk":true,"effectParam1":70,"rangeType":1}])");
    holder->InitGameConfigWithLocalData();
    PeopleConfig p;
    p.skills = {1, 2, 3, 4};
    EXPECT_FLOAT_EQ(p.GetSkillEffectValue(1, 7), 5.0f);  // no player data: route ranges never apply
    // The hook fills in the type for any id but returns true only for 7. Route 8 therefore still
    // gives 5, which shows that the return value decides whether the route counts.
    DesignRuntime::findCompanyRoute = [](int32_t id, DesignRuntime::CompanyRoute& r) {
        r.type = 20001;
        return id == 7;
    };
    EXPECT_FLOAT_EQ(p.GetSkillEffectValue(1, 7), 9.0f);
    EXPECT_FLOAT_EQ(p.GetSkillEffectValue(1, 8), 5.0f);
    EXPECT_FLOAT_EQ(p.GetSkillEffectValue(2, 7), 0.0f);
}

TEST_F(DesignRecordsTest, EffectValueTexts) {
    Text("investIncome", "Income");
    Text("secPerPassenger", "s");
    const std::string H = GameConfig::highLightColorCode;
    ObjectLevelConfig cur, next;
    cur.effectType = 10;
    cur.effectParam = 5;
    next.effectType = 10;
    next.effectParam = 8;
    // With one level the whole amount is highlighted. With two, the current amount stands plain
    // and only the step is highlighted: 8 - 5 gives +3. With no current level the count starts
    // from 0.
    EXPECT_EQ(ObjectEffectType::GetEffectValue(&cur, nullptr, 0, 1), H + "+5[-] Income[-]");
    EXPECT_EQ(ObjectEffectType::GetEffectValue(&cur, &next, 0, 1), "5" + H + "+3[-] Income[-]");
    EXPECT_EQ(ObjectEffectType::GetEffectValue(nullptr, &next, 0, 1), "0" + H + "+8[-] Income[-]");
    EXPECT_EQ(ObjectEffectType::GetEffectValue(nullptr, nullptr, 0, 1), "");
    cur.effectType2 = 2;
    cur.effectParam2 = 0.3f;
    next.effectType2 = 2;
    next.effectParam2 = 0.6f;
    // For effect type 2 the passed 1.5 is shown in front, and the growth from 0.3 to 0.6 appears
    // as a fall of 0.3, since more effect means fewer seconds.
    EXPECT_EQ(ObjectEffectType::GetEffectValue(&cur, &next, 1.5f, 2), "1.5" + H + "-0.3[-] s[-]");
    cur.effectType3 = 9;
    // Effect type 9 has no name, so no text is made for it.
    EXPECT_EQ(ObjectEffectType::GetEffectValue(&cur, nullptr, 0, 3), "");
    // An amount that falls with the level (an aeroplane's danger) keeps one sign.
    Text("airplaneRequirement", "Danger");
    cur.effectType3 = next.effectType3 = 31;
    cur.effectParam3 = 6;
    next.effectParam3 = 5;
    EXPECT_EQ(ObjectEffectType::GetEffectValue(&cur, &next, 0, 3), "6" + H + "-1[-] Danger[-]");
    EXPECT_EQ(ObjectEffectType::GetEffectName(9), "");
}

TEST_F(DesignRecordsTest, DerivedKeysAndMissingRows) {
    Table("city", R"([{"id":3,"spots":["x"],"spot1PosX":2,"spot1PosZ":4}])");
    Table("routes", R"([{"id":10,"endCity1":3,"bOpen1":1},{"id":11,"endCity1":42,"bOpen1":1}])");
    holder->InitGameConfigWithLocalData();
    Text("fly2", "To ");
    Text("cityName_3", "Three");
    Text("citySpotName_3_2", "Pier");
    Text("task", "Open {0}");
    auto city = holder->GetCityById(3);
    // Spot indexes start at 0 but text keys and columns start at 1: index 1 reads
    // citySpotName_3_2, and index 0 reads spot1PosX and spot1PosZ. The height is 1 without any
    // column for it.
    EXPECT_EQ(city->SpotName(1), "Pier");
    EXPECT_EQ(city->SpotPos(0), glm::vec3(2.0f, 1.0f, 4.0f));
    EXPECT_EQ(city->AtlasName(), "Atlas/CitySpots");
    EXPECT_EQ(city->SpriteName(0), "1");
    EXPECT_EQ(holder->GetRouteConfig(10)->Name(), "To Three");
    EXPECT_EQ(holder->GetRouteConfig(11)->Name(), "To ");  // no city row: the name is left out
    MainTaskConfig t;
    t.name = "task";
    // The category decides what param refers to. Here it is a route id, so the name is built from
    // route 10, which in turn takes its name from city 3. An unknown route fills {0} with nothing.
    t.category = 10;
    t.param = 10;
    EXPECT_EQ(t.Name(), "Open To Three");
    t.param = 99;
    EXPECT_EQ(t.Name(), "Open ");
    t.category = 999;
    EXPECT_EQ(t.IconSpriteName(), "icon_task");
    EXPECT_EQ(strings->GetMutiText("cityName_9"), "Text :  cityName_9  do not exist");
    EXPECT_EQ(MainTaskConfig::Compare(t, t), 0);  // no player data: equal
    EXPECT_FALSE(t.IsAvailable());
}

}  // namespace
