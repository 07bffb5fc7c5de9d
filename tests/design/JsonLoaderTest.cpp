/*
 * Checks how JSON design tables become typed config rows, and what gets logged when a value, row
 * or whole table can't be used. The tests put JSON text under a table name with Table(), run one
 * of the loader's load methods into a list the caller owns, then compare the fields. Where
 * messages matter, a LogCapture is created before the load and searched afterwards for fragments
 * of text. The region passed to the loader's constructor decides which column variants are read,
 * so tests that compare regions build further loaders. Rows are counted from zero in both lists
 * and messages.
 */
#include <gtest/gtest.h>

#include "design/DesignFixture.h"
#include "design/JsonLoader.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// Adds a shared loader to the fixture. It is const, so the load methods called on it must be const
// too, and their results go into the list passed in. GoogleTest builds a new fixture object for
// each test, so each one starts with its own loader.
class JsonLoaderTest : public DesignFixture {
protected:
    const JsonLoader loader{1};  // the region the game sets at start
};

// Feeds one JSON value to an int, a float and a text column and compares the three readings.
TEST_F(JsonLoaderTest, IntFloatAndTextConversions) {
    struct Case {
        const char* value;
        int32_t asInt;
        float asFloat;
        const char* asText;
    };
    // The values are raw JSON, so \"42\" is a string and 7 a number. Ints are cut toward zero, not
    // rounded: -7.9 gives -7 and 2.5 gives 2. Numeric strings convert even with spaces around
    // them, while the text reading keeps those spaces. Too large a number stops at the int limit:
    // 1e12 gives 2147483647. What can't be converted gives 0, and null or an array gives an empty
    // text.
    const Case cases[] = {
        {"7", 7, 7.0f, "7"},
        {"-7.9", -7, -7.9f, "-7.9"},
        {"2.5", 2, 2.5f, "2.5"},
        {"\"42\"", 42, 42.0f, "42"},
        {"\" 3.75 \"", 3, 3.75f, " 3.75 "},
        {"\"abc\"", 0, 0.0f, "abc"},
        {"true", 0, 0.0f, "true"},
        {"null", 0, 0.0f, ""},
        {"[1]", 0, 0.0f, ""},
        {"1e12", 2147483647, 1e12f, "1000000000000.0"},
    };
    for (const auto& c : cases) {
        // requiredMainLv is an int (one that may be negative), serviceTime a float, desc a text.
        Table("routes", std::string("[{\"id\":1,\"requiredMainLv\":") + c.value + "}]");
        // The same value goes into two columns of one row, so the float and text readings come
        // from a single load.
        Table("objects", std::string("[{\"id\":1,\"serviceTime\":") + c.value + ",\"desc\":" + c.value + "}]");
        DesignList<RouteConfig> routes;
        DesignList<ObjectConfig> objects;
        loader.loadRoutes(routes);
        loader.loadObjects(objects);
        // The size checks are ASSERTs because the lines below index row 0, which must not happen
        // on an empty list.
        ASSERT_EQ(routes.size(), 1u) << c.value;
        ASSERT_EQ(objects.size(), 1u) << c.value;
        EXPECT_EQ(routes[0]->requiredMainLv, c.asInt) << c.value;
        EXPECT_FLOAT_EQ(objects[0]->serviceTime, c.asFloat) << c.value;
        // 1e12 is left out of the text check, so this test fixes no spelling for large numbers
        // read as text.
        if (std::string(c.value) != "1e12") { EXPECT_EQ(objects[0]->desc, c.asText) << c.value; }
    }
}

// Reads one value through two different rules: bContainer as a bool and bInBuildList as a flag.
TEST_F(JsonLoaderTest, BoolsAndFlagsReadTheirOddCases) {
    struct Case {
        const char* value;
        bool asBool;
        bool asFlag;
    };
    // A flag is set only by a number above zero, a bool by non-empty content other than false in
    // any letter case. So -1 gives a true bool but a clear flag, \"3\" sets both because the
    // string converts to 3, and \"yes\" sets only the bool because it has no numeric value. Null
    // and the empty string clear both.
    const Case cases[] = {
        {"true", true, false},  // a flag is a number: true reads clear
        {"false", false, false},   {"0", true, false},  // a bool is true for any non-empty value but false
        {"1", true, true},         {"2", true, true},           {"-1", true, false},
        {"\"TRUE\"", true, false}, {"\"False\"", false, false}, {"\"yes\"", true, false},
        {"\"\"", false, false},    {"\"3\"", true, true},       {"null", false, false},
    };
    for (const auto& c : cases) {
        Table("objects", std::string("[{\"id\":1,\"bContainer\":") + c.value + ",\"bInBuildList\":" + c.value + "}]");
        DesignList<ObjectConfig> objects;
        loader.loadObjects(objects);
        ASSERT_EQ(objects.size(), 1u);
        EXPECT_EQ(objects[0]->bContainer, c.asBool) << c.value;
        EXPECT_EQ(objects[0]->bInBuildList, c.asFlag) << c.value;
    }
    // With both columns absent, the row is still loaded and both values are false.
    Table("objects", "[{\"id\":1}]");
    DesignList<ObjectConfig> objects;
    loader.loadObjects(objects);
    EXPECT_FALSE(objects[0]->bContainer);
    EXPECT_FALSE(objects[0]->bInBuildList);
}

// Separates a bad list from bad elements in a good list: the first reads as empty, the second
// keeps its length.
TEST_F(JsonLoaderTest, ListsThatAreNotArraysReadEmpty) {
    // Elements of children convert like single ints and keep their places: 2.9 becomes 2, and "x"
    // and true become 0 instead of being dropped. The number in addOns and the object in
    // childrenInitLevel are not arrays, so neither is wrapped into a list of one.
    Table("objects", R"([{"id":1,"children":[1,"2",2.9,"x",true],"addOns":5,"childrenInitLevel":{"a":1}}])");
    // Inside a text list the number 3 becomes "3" and null becomes an empty text, so spots still
    // has three entries. A plain string such as "pie" is not taken as a list of one.
    Table("city", R"([{"id":1,"spots":["a",3,null],"foods":"pie"}])");
    DesignList<ObjectConfig> objects;
    DesignList<CityConfig> cities;
    loader.loadObjects(objects);
    loader.loadCities(cities);
    EXPECT_EQ(objects[0]->children, (std::vector<int32_t>{1, 2, 2, 0, 0}));
    EXPECT_TRUE(objects[0]->addOns.empty());
    EXPECT_TRUE(objects[0]->childrenInitLevel.empty());
    EXPECT_EQ(cities[0]->spots, (std::vector<std::string>{"a", "3", ""}));
    EXPECT_TRUE(cities[0]->foods.empty());
    ASSERT_EQ(cities[0]->spotPosList.size(), 4u);  // always four, (0, 1, 0) when missing
    EXPECT_EQ(cities[0]->spotPosList[3], glm::vec3(0.0f, 1.0f, 0.0f));
}

// Covers columns whose JSON key differs from the field name, and separate columns joined into one
// vector. Renaming a field must leave its key alone, or existing tables would stop filling it.
TEST_F(JsonLoaderTest, RenamedKeysLandInTheirFields) {
    Table("MainTask", R"([{"id":1,"minLevel":4}])");
    Table("routes", R"([{"id":1,"boardingGate":3}])");
    Table("people", R"([{"id":1,"salary":250,"skills":[4,9]}])");
    // posX, posY and posZ fill pos in that order. Only rotY is given, so the other two angles stay
    // zero and rot is (0, 90, 0).
    Table("objectLevels", R"([{"id":1,"objectId":2,"requiredMainLv":3,"posX":1,"posY":2,"posZ":3,"rotY":90}])");
    DesignList<MainTaskConfig> tasks;
    DesignList<RouteConfig> routes;
    DesignList<PeopleConfig> people;
    DesignList<ObjectLevelConfig> levels;
    loader.loadMainTask(tasks);
    loader.loadRoutes(routes);
    loader.loadPeople(people);
    loader.loadObjectLevels(levels);
    EXPECT_EQ(tasks[0]->level, 4);
    EXPECT_EQ(routes[0]->gateNumber, 3);
    EXPECT_EQ(people[0]->baseSalary, 250);
    EXPECT_EQ(people[0]->skills, (std::vector<int32_t>{4, 9}));
    // requiredMainLv is compared as a float here, while the field of the same name in routes is an
    // int.
    EXPECT_FLOAT_EQ(levels[0]->requiredMainLv, 3.0f);
    EXPECT_EQ(levels[0]->pos, glm::vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(levels[0]->rot, glm::vec3(0.0f, 90.0f, 0.0f));
}

// Loads the same tables for regions 1 and 0 and expects the open state of each row to flip.
TEST_F(JsonLoaderTest, RegionColumnsDecideInRegionOne) {
    // Region 1 reads the columns ending in 1 and does not fall back to the plain ones. Row 0 has
    // endCity 5 but no endCity1, so region 1 gets 0, not 5. Row 1 has both, giving 6 in region 1
    // and 5 in region 0.
    Table("routes", R"([{"id":1,"endCity":5,"bOpen":1},{"id":2,"endCity":5,"endCity1":6,"bOpen":0,"bOpen1":1}])");
    Table("city", R"([{"id":1,"bOpen":1},{"id":2,"bOpen":0,"bOpen1":1}])");
    // Row 1 has no plain bOpen at all, so region 0 reads it as closed.
    Table("levels", R"([{"id":1,"bOpen":1},{"id":2,"bOpen1":1}])");
    for (int region : {1, 0}) {
        // The region is fixed when a loader is constructed, so each pass needs its own.
        const JsonLoader reader(region);
        DesignList<RouteConfig> routes;
        DesignList<CityConfig> cities;
        DesignList<LevelConfig> levels;
        reader.loadRoutes(routes);
        reader.loadCities(cities);
        reader.loadCompanyLevels(levels);
        const bool r1 = region == 1;
        EXPECT_EQ(routes[0]->bOpen, !r1);
        EXPECT_EQ(routes[0]->endCity, r1 ? 0 : 5);
        EXPECT_EQ(routes[1]->bOpen, r1);
        EXPECT_EQ(routes[1]->endCity, r1 ? 6 : 5);
        EXPECT_EQ(cities[0]->bOpen, !r1);
        EXPECT_EQ(cities[1]->bOpen, r1);
        EXPECT_EQ(levels[0]->bOpen, !r1);
        EXPECT_EQ(levels[1]->bOpen, r1);
    }
}

// A table may be an object whose members are the rows. They must come out in the order written: z,
// a, m gives ids 3, 1, 2, where sorting by key would give 1, 2, 3.
TEST_F(JsonLoaderTest, RootObjectGivesItsMembersInOrder) {
    Table("planes", R"({"z":{"id":3},"a":{"id":1},"m":{"id":2}})");
    DesignList<AirPlaneConfig> planes;
    loader.loadAirPlanes(planes);
    ASSERT_EQ(planes.size(), 3u);
    EXPECT_EQ(planes[0]->id, 3);
    EXPECT_EQ(planes[1]->id, 1);
    EXPECT_EQ(planes[2]->id, 2);
}

// A table that fails as a whole must leave the caller's list untouched. One list goes through
// three failed loads and is checked once after them.
TEST_F(JsonLoaderTest, BadTablesKeepTheListAndAreReported) {
    DesignList<CityConfig> cities;
    cities.push_back(std::make_shared<CityConfig>());
    // The id 77 marks the existing entry, so a load that cleared or refilled the list would show.
    cities[0]->id = 77;
    {
        // Each step has its own capture in its own block, so a message from one step can't satisfy
        // the checks of the next.
        LogCapture log;
        loader.loadCities(cities);  // missing
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Json/city"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "missing"));
    }
    {
        // The reported position counts from one and includes the line break: the first line takes
        // bytes 1 to 10, the break is 11, and the brace standing where a value belongs is byte 19.
        Table("city", "[{\"id\":1},\n{\"id\": }]");
        LogCapture log;
        loader.loadCities(cities);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Json/city"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "at byte 19")) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    {
        // This is valid JSON, but the root is neither an array nor an object, so there are no rows
        // to read.
        Table("city", "42");
        LogCapture log;
        loader.loadCities(cities);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Json/city"));
    }
    ASSERT_EQ(cities.size(), 1u);
    EXPECT_EQ(cities[0]->id, 77);

    // A row that is not an object is skipped and named; the rest are read.
    Table("city", R"([{"id":1}, 5, {"id":2}])");
    LogCapture log;
    loader.loadCities(cities);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "row 1"));
    // Two entries, not three: a load that succeeds replaces the old content, so the marker is
    // gone. The skipped row leaves no empty place either, and id 2 sits at index 1.
    ASSERT_EQ(cities.size(), 2u);
    EXPECT_EQ(cities[1]->id, 2);
}

// Each case loads one small table and looks for one message, or for no complaint about the values
// given.
TEST_F(JsonLoaderTest, RefusedValuesAreNamedWithTableRowAndField) {
    struct Case {
        const char* table;
        const char* text;
        const char* logged;  // empty: nothing is logged
    };
    // The expected texts are fragments of the full message. Rows are named by index when the root
    // is an array, and by quoted member key when it is an object. A value of the wrong type is
    // reported against a "field", while a negative count, an out-of-range number or a repeated id
    // is reported against a "column". A bad element inside a list is reported under the list's own
    // name.
    const Case cases[] = {
        {"routes", "[]", "table Json/routes holds no rows"},
        {"routes", "{}", "table Json/routes holds no rows"},
        {"routes", R"([{"id":1},{"id":2,"distance":"far"}])",
         "table Json/routes row 1 field distance: string is not a number"},
        {"routes", R"([{"id":1,"distance":true}])", "row 0 field distance: boolean is not a number; read as 0"},
        {"routes", R"([{"id":1,"distance":[3]}])", "row 0 field distance: array is not a number"},
        {"routes", R"([{"id":1,"flightCost":7}])", "row 0 field flightCost: number is not a list"},
        {"routes", R"([{"id":1,"flightCost":[1,{}]}])", "row 0 field flightCost: object is not a number"},
        {"objects", R"({"lamp":{"id":1,"serviceTime":{}}})", "row \"lamp\" field serviceTime: object is not a number"},
        {"objects", R"([{"id":1,"desc":{"en":"x"}}])", "row 0 field desc: object is not a text"},
        {"city", R"([{"id":1,"spots":["a",[1]]}])", "row 0 field spots: array is not a text"},
        // Counts are never negative, numbers keep within what the game counts in, ids are one row's.
        {"routes", R"([{"id":1,"distance":-1}])", "table Json/routes row 0 column distance: -1 is negative; read as 0"},
        {"planes", R"([{"id":1,"maxSeatCount":-5}])", "Json/planes row 0 column maxSeatCount: -5 is negative"},
        {"people", R"([{"id":1,"salary":1e300}])", "Json/people row 0 column salary: 1e+300 is out of range"},
        {"people", R"([{"id":1,"salary":-1e300}])", "Json/people row 0 column salary: -1e+300 is out of range"},
        {"routes", R"([{"id":4},{"id":5},{"id":4}])", "Json/routes row 2 column id: 4 is already the id of row 0"},
        {"objects", R"({"a":{"id":9},"b":{"id":9}})", "row \"b\" column id: 9 is already the id of row \"a\""},
        // What the tables are allowed to hold is read in silence.
        {"routes", R"([{"id":"3","distance":" 2.5 ","desc":12,"flightCost":["1",2],"moneyCost":""}])", ""},
        {"routes", R"([{"id":1,"distance":null}])", ""},
    };
    for (const auto& c : cases) {
        Table(c.table, c.text);
        LogCapture log;
        DesignList<RouteConfig> routes;
        DesignList<ObjectConfig> objects;
        DesignList<CityConfig> cities;
        const std::string table = c.table;
        // Only the load that matches the case's table runs, so the captured lines belong to that
        // table. A case for a new table needs a line here, or nothing would be loaded.
        if (table == "routes") loader.loadRoutes(routes);
        if (table == "objects") loader.loadObjects(objects);
        if (table == "city") loader.loadCities(cities);
        DesignList<AirPlaneConfig> planes;
        DesignList<PeopleConfig> people;
        if (table == "planes") loader.loadAirPlanes(planes);
        if (table == "people") loader.loadPeople(people);
        if (*c.logged == 0) {
            // The columns these short rows leave out are reported; the values they hold are not.
            for (const auto& l : log.Lines())
                EXPECT_NE(l.text.find("is missing"), std::string::npos) << c.text << ": " << l.text;
        } else {
            // Either level is accepted, so the cases fix the wording but not whether it is a
            // warning or an error.
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged) || log.Contains(LogLevel::Error, c.logged))
                << c.text << (log.Lines().empty() ? std::string(": nothing logged") : ": " + log.Lines()[0].text);
        }
    }
}

// A second row of an id would hide the first from every lookup: it is dropped, the first kept.
TEST_F(JsonLoaderTest, ASecondRowOfAnIdIsNamedWithItsTableRowAndColumn) {
    // Rows 0 and 2 share id 4 but differ in distance, so a later row written over the first would
    // show as 300 instead of 100.
    Table("routes", R"([{"id":4,"distance":100},{"id":5,"distance":200},{"id":4,"distance":300}])");
    LogCapture log;
    DesignList<RouteConfig> routes;
    loader.loadRoutes(routes);
    // The list keeps its places (routes are also read by index); lookups by id keep the first row.
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0]->distance, 100);
    EXPECT_TRUE(log.Contains(
        LogLevel::Error, "table Json/routes row 2 column id: 4 is already the id of row 0; lookups by id keep row 0"));
    // Row 1 has an id of its own and must not be named.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "row 1 column id"));
}

// A column a row leaves out is an error naming the table, the row and the column; the
// value reads as its type's zero. Past the first three rows of a column the rest are counted.
TEST_F(JsonLoaderTest, MissingColumnsAreNamedWithTableRowAndColumn) {
    // Loads into a fresh list each time. The caller creates the LogCapture first, so it sees the
    // messages of this load.
    auto routes = [this] {
        DesignList<RouteConfig> list;
        loader.loadRoutes(list);
        return list;
    };
    // startCity is present in row 0 and absent in row 1, which shows that the check is made per
    // row, not once per table.
    Table("routes", R"([{"id":1,"startCity":2},{"id":2}])");
    {
        LogCapture log;
        const auto list = routes();
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1]->startCity, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "table Json/routes row 1 column startCity is missing; read as 0"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "row 0 column startCity"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "row 0 column desc is missing; read as empty"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "row 0 column flightCost is missing; read as empty"));
    }
    // distance is absent from all five rows: rows 0, 1 and 2 are named, and rows 3 and 4 appear
    // only as "2 more rows".
    Table("routes", R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":5}])");
    {
        LogCapture log;
        routes();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "row 2 column distance is missing"));
        EXPECT_FALSE(log.Contains(LogLevel::Error, "row 3 column distance"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "table Json/routes column distance is missing in 2 more rows"));
    }
    // Every table reports its columns, not just one.
    struct Case {
        const char* table;
        const char* column;
    };
    for (const Case c : {Case{"city", "posX"}, Case{"people", "skills"}, Case{"review", "objectId"},
                         Case{"unlock", "functionId"}, Case{"levels", "unlocks"}, Case{"skills", "type"},
                         Case{"objectLevels", "objectId"}, Case{"MainTask", "prevId"}, Case{"npcDialog", "text"}}) {
        Table(c.table, R"([{"id":1}])");
        LogCapture log;
        // Constructing the object is what loads the tables, so the capture has to exist before it.
        PBConf conf(1);  // reads every table
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 std::string("table Json/") + c.table + " row 0 column " + c.column + " is missing"))
            << c.table;
    }
    // The languages beyond the shipped three may be left out.
    Table("localization", R"([{"name":"a","en":"A","zh":"甲","tw":"甲"}])");
    StringResMgr::Table map;
    LogCapture log;
    loader.loadLocalization(map);
    // The message after << is evaluated only when the check fails, so taking the first line can't
    // touch an empty log. This check also proves the capture is still empty before the next load
    // adds to it.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    Table("localization", R"([{"name":"a","en":"A","zh":"甲"}])");
    loader.loadLocalization(map);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "table Json/localization row 0 column tw is missing"));
}

// Region 1 prefers a variant such as en1 over en, but only if it is at least two 16-bit units
// long.
TEST_F(JsonLoaderTest, LocalizationVariantsAndDuplicates) {
    // Row a has a one-character tw1, so its tw stays. Row b has a one-character zh1 and no zh, so
    // zh ends up empty. The second row named a is reported and ignored, which leaves three
    // entries.
    Table("localization", R"([
        {"name":"a","en":"Alpha","tw":"甲","tw1":"-","en1":"Alpha R1"},
        {"name":"b","tw":"乙","tw1":"乙乙","zh1":"丙"},
        {"name":"a","en":"Second"},
        {"name":"c","en":"C","en1":"😀"}
    ])");
    StringResMgr::Table map;
    LogCapture log;
    loader.loadLocalization(map);
    EXPECT_EQ(map.Count(), 3);
    EXPECT_EQ(map.Find("a")->en, "Alpha R1");
    EXPECT_EQ(map.Find("a")->tw, "甲");  // one character keeps the base
    EXPECT_EQ(map.Find("b")->tw, "乙乙");
    EXPECT_EQ(map.Find("b")->zh, "");  // one CJK character is one 16-bit unit
    EXPECT_EQ(map.Find("c")->en, "😀");  // a surrogate pair counts two
    EXPECT_TRUE(log.Contains(LogLevel::Error, "重复的多语言项目：a"));

    // Loading into the same map again replaces the earlier texts, so the rule that the first row
    // wins applies within one load, not across loads. Region 0 ignores the variants and gives the
    // plain columns.
    JsonLoader(0).loadLocalization(map);
    EXPECT_EQ(map.Find("a")->en, "Alpha");
    EXPECT_EQ(map.Find("b")->tw, "乙");
}

}  // namespace
