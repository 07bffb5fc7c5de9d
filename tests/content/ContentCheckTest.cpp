// Keeps the shipped content honest: every table parses, every key of a row is
// one its reader knows, every id a row refers to has its row, and every text
// key the tables and the derived values use exists in English, Simplified and
// Traditional Chinese.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <cctype>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/ResourcesFolder.h"
#include "assets/StringResMgr.h"
#include "design/DesignRuntime.h"
#include "design/GameDesignHolder.h"
#include "design/ObjectEffectType.h"
#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"
#include "support/SourcePaths.h"

using Json = nlohmann::ordered_json;

namespace {

// Maps each table's name, which is also its file name under Json/, to the row keys its reader
// knows. The check runs one way: a key outside the set is reported, while a row that lacks a
// listed key passes. A new column therefore has to be added here as well as to the table and its
// reader.
const std::map<std::string, std::set<std::string>>& Schemas() {
    static const std::map<std::string, std::set<std::string>> s = {
        {"city", {"id",        "name",      "desc",      "spotSpritePrefix", "posX",      "posY",        "bOpen",
                  "bOpen1",    "spots",     "foods",     "spot1PosX",        "spot1PosZ", "spot2PosX",   "spot2PosZ",
                  "spot3PosX", "spot3PosZ", "spot4PosX", "spot4PosZ",        "treeType",  "locationType"}},
        {"routes",
         {"id",
          "startCity",
          "endCity",
          "desc",
          "codePrefix",
          "distance",
          "moneyCost",
          "timeCost",
          "baseTicketPrice",
          "initialPassengerCount",
          "boardingGate",
          "requiredMainLv",
          "difficulty",
          "bOpen",
          "endCity1",
          "bOpen1",
          "flightCost",
          "flightTakeOffHour",
          "requiredMainLv4Flights",
          "threshold"}},
        {"planes", {"id", "name", "desc", "prefab", "maxSeatCount", "speed"}},
        {"objects",
         {"id", "name", "desc", "lockedPrefab", "bInBuildList", "bContainer", "bParam", "parent", "serviceTime",
          "bRefreshPathNodes", "charAnim", "playServiceAnimAtOnce", "size", "children", "childrenInitLevel", "addOns"}},
        {"objectLevels",
         {"id",           "objectId",       "name",          "desc",        "level",        "prefabName",
          "parentName",   "costTime",       "costMoney",     "costWater",   "costPower",    "effectType",
          "effectParam",  "effectType2",    "effectParam2",  "effectType3", "effectParam3", "effectType4",
          "effectParam4", "requiredMainLv", "bShowInUnlock", "posX",        "posY",         "posZ",
          "rotY",         "prevObjId",      "prevObjLv",     "gates"}},
        {"people",
         {"id", "name", "gender", "salary", "strength", "charm", "quality", "stemina", "type", "coupleId",
          "coupleEffectType", "coupleEffectParam", "bCanSearch", "skills"}},
        {"skills",
         {"id", "type", "level", "name", "bAvailable", "shopType", "effectType", "effectOk", "effectParam1",
          "effectParam2", "effectParam3", "spriteType", "effectDesc", "rangeType", "rangeList"}},
        {"foods",
         {"id", "name", "desc", "category", "level", "upgradeCost", "upgradeTime", "produceTime", "effect",
          "effectCity", "cost"}},
        {"levels", {"id", "rivalService", "bOpen", "bOpen1", "standards", "values", "unlocks", "rivalServiceLevels"}},
        {"unlock", {"id", "name", "level", "functionId", "bShowHint", "type", "iconSprite"}},
        {"review", {"id", "text", "objectId", "objectLv", "bGood"}},
        {"MainTask",
         {"id", "category", "name", "desc", "count", "param", "rewardType", "rewardCount", "rewardCount4IAP", "guideId",
          "bOpen", "minLevel", "cityLevel", "prevId", "priority"}},
        {"dailyTask",
         {"id", "category", "name", "desc", "count", "param", "rewardType", "rewardCount", "rewardCount4IAP", "guideId",
          "bOpen", "minLevel", "maxLevel"}},
        {"achievement",
         {"id", "category", "tab", "name", "desc", "count", "param", "rewardType", "rewardCount", "rewardCount4IAP"}},
        {"randomNames", {"id", "surName", "femaleFirstName", "maleFirstName"}},
        {"scenarioConf",
         {"pk", "serialIndex", "roleId", "leftSide", "animationType", "expressionType", "dialogId", "dialogType",
          "paramType1", "paramType2", "paramType3", "relationParam", "localization"}},
        {"guideDetailConf",
         {"guideGid", "scenarioId", "step", "passType", "gameStateId", "nameTarget1", "nameTarget2", "comment",
          "bDarkScreen", "frameID", "tabID", "cafeLevel", "bOnlyOnce", "active4UI"}},
        {"npcDialog", {"id", "peopleType", "contextType", "param", "param2", "text"}},
        {"uiHelp", {"id", "frameId", "frameTab", "helpType", "desc", "guideContent"}},
        {"localization",
         {"name", "en", "zh", "tw", "kr", "jp", "th", "vn", "en1", "zh1", "tw1", "kr1", "jp1", "th1", "vn1"}},
    };
    return s;
}

// The tables are loaded once for the whole suite and shared through static members, because gtest
// builds a new fixture object for each test. The tests only read them, so their order does not
// matter.
class ContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The file system is put in place before the two loaders below run, and stays current for
        // the later reads through Raw.
        engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
        DesignRuntime::Reset();
        strings = new StringResMgr("English", 0);
        holder = new GameDesignHolder();
        // Capturing starts before the first loader, so that problems from the text table and from
        // the design tables both land in it. It ends with this function, so what a test logs later
        // is not part of bootProblems.
        engine::LogCapture log;
        strings->InitStringConfByJson(1);  // the region the game sets at start
        holder->InitGameConfigWithLocalData(1);
        // Keeps every captured line above or beside Info level. They are only stored here and are
        // turned into failures by BootsWithoutErrors, so the other tests still run on whatever was
        // loaded.
        for (const auto& l : log.Lines())
            if (l.level != engine::LogLevel::Info) bootProblems.push_back(l.text);
    }
    static void TearDownTestSuite() {
        delete holder;
        delete strings;
    }
    // Reads a table as plain JSON, past the typed readers, since a reader would drop a key it does
    // not know and the mistake could no longer be seen.
    static Json Raw(const std::string& table) {
        std::string text;
        // A table that cannot be read gives a null value and one that cannot be parsed gives a
        // discarded value. Neither is an array, so the caller's single is_array check covers both.
        if (!ResourcesFolder::LoadText("Json/" + table, text)) return Json();
        return Json::parse(text, nullptr, false);
    }
    // Filled by SetUpTestSuite and deleted by TearDownTestSuite. Pointers taken from them, such as
    // the rows the tests walk over, are valid only between the two.
    static inline StringResMgr* strings = nullptr;
    static inline GameDesignHolder* holder = nullptr;
    static inline std::vector<std::string> bootProblems;
};

TEST_F(ContentCheck, BootsWithoutErrors) {
    // One failure per captured line, so a single run shows the whole list of loading problems.
    for (const auto& p : bootProblems) ADD_FAILURE() << p;
    // Lower bounds, not exact counts: content may grow without a change here, but a table that
    // loads short or empty is noticed.
    EXPECT_GE(holder->allRouteList.size(), 6u);
    EXPECT_GE(holder->GetMaxCompanyLevel(), 12);
    EXPECT_FALSE(holder->IAPItems.empty());  // indexing ran to its end
}

// A misspelt key is otherwise silent, as the reader just never asks for it. A row with "nmae" in
// place of "name" fails here with the table and the key in the message.
TEST_F(ContentCheck, RowsUseOnlyKnownKeys) {
    for (const auto& [table, keys] : Schemas()) {
        Json root = Raw(table);
        // An ASSERT leaves the whole test, so one broken table hides the results of the tables
        // after it in the map. An unknown key is only an EXPECT, and the scan goes on.
        ASSERT_TRUE(root.is_array()) << table;
        for (const auto& row : root) {
            ASSERT_TRUE(row.is_object()) << table;
            for (const auto& [k, v] : row.items()) EXPECT_TRUE(keys.count(k)) << table << " has unknown key " << k;
        }
    }
}

// Follows each id column to the table it points into through the holder's own lookups, where a
// null result means the row is absent. Nearly all checks are EXPECTs, so one run lists every
// dangling id along with the row that holds it.
TEST_F(ContentCheck, ReferencedRowsExist) {
    const auto& h = *holder;
    for (const auto& [id, r] : h.allRouteDic) {
        EXPECT_TRUE(h.GetCityById(r->startCity)) << "route " << id;
        EXPECT_TRUE(h.GetCityById(r->endCity)) << "route " << id;
        // The three flight lists are columns of the same five flights and must agree in length. A
        // row with five costs and four take-off hours fails.
        EXPECT_EQ(r->flightCost.size(), 5u) << id;
        EXPECT_EQ(r->flightTakeOffHour.size(), 5u) << id;
        EXPECT_EQ(r->requiredMainLv4Flights.size(), 5u) << id;
        // A route that asks for a level above the highest company level could never be reached.
        EXPECT_LE(r->requiredMainLv, h.GetMaxCompanyLevel()) << id;
    }
    // Routes that must exist by id whatever else the table holds. Route 20001 must also be the
    // first in index order and cost neither money nor time.
    for (int32_t id : {20001, 20002, 20017}) EXPECT_TRUE(h.GetRouteConfig(id)) << id;
    EXPECT_EQ(h.GetRouteConfigByIdx(0)->id, 20001);
    EXPECT_EQ(h.GetRouteConfig(20001)->moneyCost, 0);
    EXPECT_EQ(h.GetRouteConfig(20001)->timeCost, 0);
    // Children and add-ons are both object ids. The initial levels belong to the children by
    // position, so the two lists need the same length: three children with two levels fails.
    for (const auto& [id, o] : h.allObjectsDic) {
        for (int32_t c : o->children) EXPECT_TRUE(h.GetObjectConfig(c)) << "object " << id << " child " << c;
        for (int32_t c : o->addOns) EXPECT_TRUE(h.GetObjectConfig(c)) << "object " << id << " add-on " << c;
        EXPECT_EQ(o->children.size(), o->childrenInitLevel.size()) << id;
    }
    // A prevObjId of 0 means no prerequisite. Otherwise the id and the level are looked up
    // together, so an existing object with too high a prevObjLv also fails.
    for (const auto& l : h.Cfg->allObjectLevels)
        if (l->prevObjId) { EXPECT_TRUE(h.GetObjectLevelConfig(l->prevObjId, l->prevObjLv)) << "level row " << l->id; }
    // Each of these objects needs a level 1 row; a row for a higher level alone is not enough.
    for (int32_t id : {10001, 10002, 10003, 10006, 10008, 12001, 12002, 12006, 13001, 13002, 13003,
                       13004, 14001, 14002, 14003, 14004, 15001, 15002, 15003, 16001, 19001})
        EXPECT_TRUE(h.GetObjectLevelConfig(id, 1)) << id;
    for (int32_t id : {12003, 12004, 12005}) EXPECT_TRUE(h.GetObjectLevelConfig(id, 1)) << id;
    // A person's skills column holds skill types, not skill row ids. Several skill rows may share
    // a type, so the types are gathered into a set first.
    std::set<int32_t> skillTypes;
    for (const auto& s : h.Cfg->skills) skillTypes.insert(s->type);
    for (const auto& p : h.Cfg->peoples) {
        for (int32_t s : p->skills) EXPECT_TRUE(skillTypes.count(s)) << "person " << p->id << " skill " << s;
        // A coupleId of 0 means the person has no partner; any other value must be the id of a
        // person in the table.
        if (p->coupleId) { EXPECT_TRUE(h.GetPeopleConfig(p->coupleId)) << "person " << p->id; }
        EXPECT_GT(p->baseSalary, 0) << p->id;
    }
    // People that must exist by id, apart from any reference to them in the tables.
    for (int32_t id : {11001, 12001, 11010, 12029, 11002, 12009, 11021, 12025, 11047, 11007, 12035,
                       11040, 12036, 11041, 12037, 11042, 12038, 11043, 12039, 12058, 11059, 12064,
                       11064, 11065, 11068, 12065, 12068, 11069, 12069, 11072, 12072})
        EXPECT_TRUE(h.GetPeopleConfig(id)) << id;
    // All six pairs of quality 0 to 2 and type 0 or 1 need at least one person. Quality 3 is left
    // out here, though its text key is required further down.
    for (int32_t q : {0, 1, 2})
        for (int32_t t : {0, 1}) EXPECT_GT(h.GetCountOfPeople(q, t), 0) << q << "/" << t;
    // The two ids have to be equal, because the levels look an unlock up by number while its text
    // key is built from functionId.
    for (const auto& u : h.unlocks) EXPECT_EQ(u->id, u->functionId);
    for (const auto& [lv, l] : h.allComplayLevels) {
        // Standards and values are read in pairs by position, so a level with more of one than of
        // the other is wrong.
        EXPECT_EQ(l->standards.size(), l->values.size()) << lv;
        for (int32_t f : l->unlocks) EXPECT_TRUE(h.GetFunctionUnlock(f)) << "level " << lv << " unlock " << f;
    }
    for (const auto& r : h.Cfg->allReviews) {
        EXPECT_GE(r->objectId, 12001);
        EXPECT_LE(r->objectId, 12006);
        // For a good review of object 12005 the objectLv column holds a food id instead of a
        // level, so it is looked up among the foods. A bad review of the same object is not looked
        // up.
        if (r->objectId == 12005 && r->bGood) { EXPECT_TRUE(h.GetFoodById(r->objectLv)) << "review " << r->id; }
    }
    for (const auto& t : h.mainTasks) {
        // A prevId of 0 marks a task with no task before it.
        if (t->prevId) { EXPECT_TRUE(h.GetMainTaskConfig(t->prevId)) << t->id; }
        // What param refers to depends on the category: an object in category 1, where count is
        // the level to reach, a route in the long group, and a food in 35. A new category that
        // refers to a row needs its own case, since the default checks nothing.
        switch (t->category) {
            case 1: EXPECT_TRUE(h.GetObjectLevelConfig(t->param, t->count)) << t->id; break;
            case 3:
            case 10:
            case 11:
            case 14:
            case 15:
            case 16:
            case 17:
            case 20:
            case 21:
            case 22:
            case 23:
            case 30:
            case 31: EXPECT_TRUE(h.GetRouteConfig(t->param)) << t->id; break;
            case 35: EXPECT_TRUE(h.GetFoodById(t->param)) << t->id; break;
            default: break;
        }
    }
    // The guide steps refer to plots by pk, so all of these are collected before the steps are
    // checked.
    std::set<int32_t> pks;
    for (const auto& s : h.Cfg->plots) pks.insert(s->pk);
    // A step without a talk names scenario 0.
    for (const auto& g : h.Cfg->nbGuideDetails)
        if (g->scenarioId != 0) { EXPECT_TRUE(pks.count(g->scenarioId)) << "guide " << g->guideGid; }
    // Each of the cities 1 to 10 needs a food of its own.
    for (int32_t c = 1; c <= 10; ++c) EXPECT_TRUE(h.GetCityFood(c)) << "city " << c;
}

// Works in two stages: first it collects the keys, fixed ones and those built from rows, and then
// it looks each up once. The set removes repeats, so a key used by fifty rows gives at most one
// report for each thing it lacks.
TEST_F(ContentCheck, TextKeysExistInEveryLanguage) {
    const auto& h = *holder;
    // Keys that no table row leads to. The rest of the set is derived from the tables below, so
    // new rows are covered without an edit here.
    std::set<std::string> keys = {
        "fly2", "cityLocation_1", "cityLocation_2", "cityLocation_3", "objName_220301", "objName_220401", "tip_1",
        "needLevel", "getHighestLevel", "moreShelfNeeded", "sys_hint_NotEnoughMana", "sys_hint_notEnoughtEnergy",
        "1stPassengerDlg_2_R1", "login_ageTip", "login_ageDetailTitle", "login_ageDetail", "login_healthAdvice",
        // the world map, the city board and its games
        "newRoute", "moreRouteInDesign", "newRouteInProgress", "timeLeft", "newRouteStep1", "newRouteStep2",
        "newRouteStep3", "done", "routeNotReady", "unlockFunc", "hintBuildSectionBFirst", "cityGo", "cityGoing",
        "beginAuto", "cancelAuto", "hold2Auto", "recoverDice", "cityStatics", "estimatePassenger",
        "investIncomePerHour", "explorationDegree", "notEnoughRemote", "promotionUI5", "getEngeryDrink", "cityEvent_04",
        "investDone", "energyRecovered", "bargain_start", "miniGame_inprogress", "miniGame_leave", "getReward",
        "miniGame_start", "miniGame_stop", "miniGame_checking", "miniGame_success", "miniGame_giveFine", "gameSucress",
        "gameFail", "loseMoney"};
    auto add = [&](const std::string& k) { keys.insert(k); };
    // Joins a stem and a number the way the derived keys are written: num("cityName_", 3) gives
    // "cityName_3".
    auto num = [](const char* p, int32_t id) { return std::string(p) + std::to_string(id); };
    for (const auto& c : h.Cfg->allCities) {
        add(num("cityName_", c->id));
        add(num("cityDesc_", c->id));
        // The spots column already holds text keys, so its entries go in as they are. The same
        // holds for foods below and for the desc columns.
        for (const auto& s : c->spots) add(s);
        // Spot keys count from 1, not from 0. City 2 with three spots needs "citySpotName_2_1" to
        // "citySpotName_2_3" and the same three with "citySpot_".
        for (std::size_t i = 1; i <= c->spots.size(); ++i) {
            add("citySpotName_" + std::to_string(c->id) + "_" + std::to_string(i));
            add("citySpot_" + std::to_string(c->id) + "_" + std::to_string(i));
        }
        for (const auto& f : c->foods) add(f);
    }
    for (const auto& o : h.Cfg->allObjects) {
        // This key ends in the object's name and not its id, so renaming an object in the table
        // also asks for a new text key. The stem has to match the text table letter for letter.
        add("cateogry" + o->name);
        add(num("obj_", o->id));
        add(num("objectScreenName", o->id));
        add(o->desc);
    }
    for (const auto& l : h.Cfg->allObjectLevels) {
        add(num("objName_", l->id));
        add(l->desc);
    }
    for (const auto& p : h.Cfg->peoples) add(num("pName_", p->id));
    for (int32_t q = 0; q <= 3; ++q) add(num("quality_", q));
    for (const auto& s : h.Cfg->skills) {
        // The texts belong to the skill type, so all levels of one skill share a name and a
        // description.
        add(num("skill_", s->type));
        add(num("skillDesc_", s->type));
    }
    for (const auto& f : h.Cfg->allFoods) {
        add(num("foodName_", f->id));
        add(num("foodDesc_", f->id));
    }
    for (const auto& r : h.Cfg->allReviews) add(num("review_", r->id));
    // An achievement's title key is built from its id while its description key comes from the
    // row. Daily tasks take both from the row, and main tasks are checked for their name only.
    for (const auto& a : h.achievements) {
        add(num("achieve_", a->id));
        add(a->desc);
    }
    for (const auto& d : h.dailyTasks) {
        add(d->name);
        add(d->desc);
    }
    for (const auto& t : h.mainTasks) add(t->name);
    for (const auto& d : h.Cfg->allNPCDialog) add(d->text);
    for (const auto& s : h.Cfg->plots) add(s->localization);
    // The three name lists hold text keys, not finished names. Looping over their addresses avoids
    // copying the lists.
    for (const auto* list : {&h.surNames, &h.femaleFirstNames, &h.maleFirstNames})
        for (const auto& n : *list) add(n);
    for (const auto& u : h.unlocks) add(num("unlockFunc", u->functionId));
    for (int32_t k = 1; k <= 7; ++k) add(num("companyLvStandard_", k));
    // Each table is a list of seasons, and each season a list of weather codes. Every code needs
    // two texts, and a code that occurs in several seasons or climates enters the set once.
    for (const auto* table : {&h.seasonWeathers4Frigid, &h.seasonWeathers4Temperate, &h.seasonWeathers4Tropic})
        for (const auto& season : *table)
            for (int32_t code : season) {
                add(num("weather_", code));
                add(num("weatherS_", code));
            }
    // The key for an effect kind comes from the game's own EffectNameKey, so the test follows a
    // change of that rule. The kinds are listed by hand, so a new one has to be added.
    for (int32_t kind : {1, 2, 3, 4, 5, 6, 7, 8, 10, 21, 22, 23, 24, 25, 26, 27, 31})
        add(ObjectEffectType::EffectNameKey(kind));

    for (const auto& k : keys) {
        const StringUnit* u = strings->stringSS.Find(k);
        if (!u) {
            // The lookup gives null for an unknown key, so the loop must move on before the
            // language fields are read. The languages are checked separately below, so that the
            // message says which one is empty.
            ADD_FAILURE() << "text key missing: " << k;
            continue;
        }
        EXPECT_FALSE(u->en.empty()) << k << " has no English text";
        EXPECT_FALSE(u->zh.empty()) << k << " has no Simplified Chinese text";
        EXPECT_FALSE(u->tw.empty()) << k << " has no Traditional Chinese text";
    }
}

// The build list shows each airport facility's level description: it says what the facility does
// for the airport, in every language, instead of repeating the facility's name.
TEST_F(ContentCheck, AirportFacilityDescriptionsSayWhatTheFacilityDoes) {
    int described = 0;
    for (const auto& l : holder->Cfg->allObjectLevels) {
        // Only the airport facilities, objects 10001 to 10018, are held to this rule. Every level
        // row of such an object counts, as each level has its own desc.
        if (l->objectId < 10001 || l->objectId > 10018) continue;
        const StringUnit* name = strings->stringSS.Find("objectScreenName" + std::to_string(l->objectId));
        const StringUnit* desc = strings->stringSS.Find(l->desc);
        // Both pointers are read right below, so a missing key has to end the test here.
        ASSERT_NE(name, nullptr) << l->objectId;
        ASSERT_NE(desc, nullptr) << l->desc;
        using Texts = std::pair<std::string, std::string>;
        // Pairs name and description language by language, so an English name is never compared
        // with a Chinese description.
        for (const auto& [n, d] : {Texts{name->en, desc->en}, Texts{name->zh, desc->zh}, Texts{name->tw, desc->tw}}) {
            // The name may not occur anywhere in the description, not just at its start. An empty
            // name fails too, since an empty string is found at position 0.
            EXPECT_EQ(d.find(n), std::string::npos) << l->desc << " repeats the name " << n << ": " << d;
            // Sizes are in bytes, not characters. An 8-byte English name needs a description of at
            // least 21 bytes; in UTF-8 most Chinese characters take three bytes, so there the
            // margin of 12 is about four characters.
            EXPECT_GT(d.size(), n.size() + 12) << l->desc << " says too little: " << d;
        }
        ++described;
    }
    // Without a minimum the test would pass if the id range matched nothing. At least 31 level
    // rows must have been looked at.
    EXPECT_GT(described, 30);
}

// Every label a template names in "lb_localizations" holds a text key of all three languages:
// its view replaces the text by the key's text when it starts.
TEST_F(ContentCheck, TemplateLabelKeysExistInEveryLanguage) {
    using json = nlohmann::json;
    // Keyed by text key, so a key shared by many templates is reported once, with the last
    // template visited that uses it.
    std::map<std::string, std::string> missing;  // key -> template
    int checked = 0;
    for (const char* dir : {"UI", "Prefab"}) {
        const std::filesystem::path root = std::filesystem::path(AIRLINE_CONTENT_DIR) / dir;
        // Missing folders, unparsable files and references that lead nowhere are passed over in
        // this test. The minimum count at the end keeps it from passing on nothing.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            const json t = json::parse(in, nullptr, false);
            if (t.is_discarded()) continue;
            // Follows a slash-separated path down from the template's root by child name. Empty
            // parts are skipped, so "/a//b" and "a/b" lead to the same node and an empty path
            // gives the root. If two children share a name, the last one is taken.
            auto at = [&](const std::string& path) -> const json* {
                const json* n = &t;
                std::stringstream parts(path);
                for (std::string part; std::getline(parts, part, '/');) {
                    if (part.empty()) continue;
                    const json* next = nullptr;
                    if (n->contains("children"))
                        for (const auto& c : n->at("children"))
                            if (c.value("name", "") == part) next = &c;
                    if (!next) return nullptr;
                    n = next;
                }
                return n;
            };
            // A std::function rather than a plain lambda, because the walk calls itself for the
            // children.
            std::function<void(const json&)> walk = [&](const json& n) {
                for (const auto& c : n.value("components", json::array())) {
                    const json props = c.value("props", json::object());
                    for (const auto& r : props.value("lb_localizations", json::array())) {
                        // The reference is resolved from the template's root, not from the node
                        // that carries the list, however deep that node sits.
                        const json* label = r.contains("ref") ? at(r["ref"].get<std::string>()) : nullptr;
                        if (!label) continue;
                        for (const auto& lc : label->value("components", json::array()))
                            if (lc.value("type", "") == "UILabel") {
                                const std::string key = lc.value("props", json::object()).value("text", "");
                                const StringUnit* u = strings->stringSS.Find(key);
                                ++checked;
                                if (!u || u->en.empty() || u->zh.empty() || u->tw.empty())
                                    missing[key] = entry.path().filename().string();
                            }
                    }
                }
                for (const auto& ch : n.value("children", json::array())) walk(ch);
            };
            walk(t);
        }
    }
    // Counts the labels looked up, not the distinct keys, over both folders.
    EXPECT_GT(checked, 20);
    for (const auto& [key, file] : missing)
        ADD_FAILURE() << file << ": text key \"" << key << "\" missing in a language";
}

// The game's own source files by path below src, with their text: the engine, the server and
// the protocol hold no texts or templates of the game.
std::vector<std::pair<std::string, std::string>> GameSources() {
    namespace fs = std::filesystem;
    // Expects src to lie beside the content folder. parent_path only strips the last part, so the
    // content path must not end in a slash: "a/content" leads to "a/src", but "a/content/" would
    // lead to "a/content/src".
    const fs::path src = fs::path(AIRLINE_CONTENT_DIR).parent_path() / "src";
    std::vector<std::pair<std::string, std::string>> out;
    // An absent source folder gives an empty list, not an error. The callers notice it by their
    // own minimum counts.
    if (!fs::is_directory(src)) return out;
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        // generic_string writes "/" on every platform, which the prefix tests on the next line
        // depend on.
        std::string rel = fs::relative(e.path(), src).generic_string();
        // rfind with position 0 is a starts-with test. The slash belongs to the prefix, so only
        // the folders are left out and not a file whose name begins with "engine".
        if (rel.rfind("server/", 0) == 0 || rel.rfind("engine/", 0) == 0 || rel.rfind("protocol/", 0) == 0) continue;
        std::ifstream in(e.path());
        std::stringstream text;
        text << in.rdbuf();
        out.emplace_back(std::move(rel), text.str());
    }
    return out;
}

}  // namespace

namespace {

// The node a template reference names, from the template's root; null when none.
const nlohmann::json* FindNode(const nlohmann::json& root, const std::string& path) {
    // The result points into root, so root has to outlive it and stay unchanged. An empty path
    // returns root itself.
    const nlohmann::json* node = &root;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        if (part.empty()) continue;
        const nlohmann::json* next = nullptr;
        // On a const value the [] operator may only be used for a key that exists, so contains has
        // to come first.
        if (node->contains("children"))
            for (const auto& c : (*node)["children"])
                if (c.value("name", "") == part) next = &c;
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

}  // namespace

// The strict form of the label check above: an unparsable template, an unresolved reference or an
// unknown key ends the test at once, since an ASSERT returns from all the nested loops.
TEST_F(ContentCheck, LocalisedTemplateLabelsHoldTextKeysOfEveryLanguage) {
    int checked = 0;
    for (const char* folder : {"UI", "Prefab"}) {
        const std::string dir = std::string(AIRLINE_CONTENT_DIR) + "/" + folder;
        // The iterator's constructor throws for a folder that does not exist, so both folders have
        // to be there.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            auto root = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(root.is_discarded()) << entry.path();
            // Every view's list of localised labels, wherever the view sits.
            std::vector<const nlohmann::json*> todo{&root};
            while (!todo.empty()) {
                // The pointer is copied out and popped before the children are pushed. The nodes
                // themselves live in root, which does not change, so growing the list leaves the
                // pointers valid.
                const nlohmann::json* node = todo.back();
                todo.pop_back();
                if (node->contains("children"))
                    for (const auto& c : (*node)["children"]) todo.push_back(&c);
                if (!node->contains("components")) continue;
                for (const auto& comp : (*node)["components"]) {
                    if (!comp.contains("props") || !comp["props"].contains("lb_localizations")) continue;
                    for (const auto& ref : comp["props"]["lb_localizations"]) {
                        // An entry without a ref gives an empty path, which FindNode answers with
                        // the template's root.
                        const std::string path = ref.value("ref", "");
                        const nlohmann::json* label = FindNode(root, path);
                        // The label's components are read next, so a path that leads nowhere must
                        // stop here; the message gives the template and the path.
                        ASSERT_NE(label, nullptr) << entry.path().filename() << ": " << path;
                        std::string key;
                        for (const auto& c : label->value("components", nlohmann::json::array()))
                            if (c.value("type", "") == "UILabel") key = c["props"].value("text", "");
                        const StringUnit* u = strings->stringSS.Find(key);
                        ASSERT_NE(u, nullptr) << entry.path().filename() << ": " << path << " holds \"" << key << "\"";
                        EXPECT_FALSE(u->en.empty() || u->zh.empty() || u->tw.empty()) << key;
                        ++checked;
                    }
                }
            }
        }
    }
    EXPECT_GT(checked, 20);
}
// A template's fixed label texts are text keys, in every language.
TEST_F(ContentCheck, RouteScreenTemplatesLabelTextKeys) {
    // Unlike the two tests above, this one looks at every UILabel of the named templates and not
    // only at those in a view's "lb_localizations" list. A placeholder text in any of these labels
    // therefore fails.
    std::vector<std::string> files = {"UI/routeDetailUI", "UI/routeUI", "UI/flightStatusUI", "UI/airPortUI",
                                      "UI/ObjDetailUI"};
    for (const char* row : {"flightInfoItem", "crew2ChooseItem", "foodStorageItem", "routeItem", "flightStatusItem",
                            "airPortItem", "childObjItem", "paramItem"})
        files.push_back(std::string("Prefab/routes/") + row);
    for (const auto& f : files) {
        std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/" + f + ".json");
        // A renamed or removed template fails here, so the list has to follow such a change.
        ASSERT_TRUE(in) << f;
        std::stringstream text;
        text << in.rdbuf();
        const Json root = Json::parse(text.str(), nullptr, false);
        ASSERT_FALSE(root.is_discarded()) << f;
        std::vector<const Json*> nodes = {&root};
        while (!nodes.empty()) {
            // The reference is bound to the node in root, not to the slot in the list, so it stays
            // good after pop_back and after the pushes below.
            const Json& n = *nodes.back();
            nodes.pop_back();
            for (const auto& c : n.value("components", Json::array()))
                if (c.value("type", "") == "UILabel") {
                    const std::string key = c.value("props", Json::object()).value("text", "");
                    // A label may be left blank; any text it does hold must be a key.
                    if (key.empty()) continue;
                    const StringUnit* u = strings->stringSS.Find(key);
                    ASSERT_TRUE(u) << f << ": label text is no text key: " << key;
                    EXPECT_FALSE(u->en.empty() || u->zh.empty() || u->tw.empty()) << f << ": " << key;
                }
            // The children are reached by reference here and not through value(), which returns a
            // copy: the list keeps their addresses, and addresses into a copy would dangle.
            if (n.contains("children"))
                for (const auto& ch : n["children"]) nodes.push_back(&ch);
        }
    }
}

// Every text key the game's code asks for by name (a quoted key handed to one of the text
// lookups, or put in a variable `key` that a lookup then reads) exists, non-empty, in English,
// Simplified and Traditional Chinese: a missing one shows as "Text : key do not exist".
TEST_F(ContentCheck, TextKeysTheCodeAsksForExistInEveryLanguage) {
    const auto sources = GameSources();
    ASSERT_FALSE(sources.empty()) << "no game sources beside the content folder";
    // Tells whether s stands directly before position at. The length test comes first because at -
    // n is unsigned and would wrap around near the start of a file.
    auto ends = [](const std::string& b, std::size_t at, const char* s) {
        const std::size_t n = std::strlen(s);
        return at >= n && b.compare(at - n, n, s) == 0;
    };
    // The quoted text whose opening quote is at `at`; empty when it is not a plain key.
    auto quoted = [](const std::string& b, std::size_t at) {
        // Takes the next quote as the end, even an escaped one. Such a text then holds a backslash
        // and is turned down below, as is one with a blank or a line break.
        const std::size_t end = b.find('"', at + 1);
        if (end == std::string::npos) return std::string();
        const std::string k = b.substr(at + 1, end - at - 1);
        return k.find_first_of("\\\n ") == std::string::npos ? k : std::string();
    };
    // The cast matters: isalnum is undefined for a negative char, and bytes above 127 in the
    // sources can be negative.
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::map<std::string, std::string> asked;  // key -> first file asking
    for (const auto& [rel, b] : sources) {
        // Text, MutiText and GetMutiText, bare, through the text services or a file's own helper;
        // not the Text of another object (a form field, a widget path).
        for (std::size_t at = b.find("Text(\""); at != std::string::npos; at = b.find("Text(\"", at + 1)) {
            std::size_t name = at;
            // Moves back to where the called name begins. In a file that starts with GetMutiText("
            // the match is at 7, "Muti" takes it to 3 and "Get" to 0. Both steps are optional, so
            // GetText is accepted as well.
            if (ends(b, name, "Muti")) name -= 4;
            if (ends(b, name, "Get")) name -= 3;
            const char before = name > 0 ? b[name - 1] : ' ';
            // A letter before the name means another function, such as SetText, and a dot, arrow
            // or colon means a member of something else. The owners listed below bring the text
            // services back in: form.Text("a") is skipped, ModelContext::Text("a") counts.
            bool lookup = !word(before) && before != '.' && before != '>' && before != ':';
            for (const char* owner :
                 {"ModelContext::", "DataSysUser::", "SaveLoadMgr::", "HttpOutcome::", "Current()."})
                lookup = lookup || ends(b, name, owner);
            if (!lookup) continue;
            // The opening quote sits at at + 5, behind the five characters of Text( and its
            // bracket.
            const std::string k = quoted(b, at + 5);
            // A key followed by more (a stem with a number added) is left to the stems below.
            const std::size_t after = at + 5 + k.size() + 2;
            // The key counts only if the bracket closes right after it. For Text("done") the key
            // has 4 characters, so after is at + 11, the closing bracket. emplace keeps the first
            // file seen for a key.
            if (!k.empty() && after < b.size() && b[after] == ')') asked.emplace(k, rel);
        }
        // Assignments to key are only of interest in a file that passes the variable to a lookup,
        // so other files with a variable of that name are left alone.
        if (b.find("Text(key)") == std::string::npos) continue;
        for (std::size_t at = b.find("key = "); at != std::string::npos; at = b.find("key = ", at + 1)) {
            // Turns down longer names that merely end in "key".
            if (at > 0 && word(b[at - 1])) continue;
            // The statement ends at the next semicolon, and every quoted text before it is taken,
            // so both branches of key = big ? "a" : "b"; are checked. With no semicolon left the
            // search runs to the end of the file.
            const std::size_t stop = b.find(';', at);
            for (std::size_t q = b.find('"', at); q != std::string::npos && q < stop; q = b.find('"', q + 1)) {
                const std::string k = quoted(b, q);
                if (!k.empty()) asked.emplace(k, rel);
                // Without this step the closing quote would be taken as the next opening one, and
                // the code between two keys would be read as a key.
                q = b.find('"', q + 1);  // past the closing quote
                if (q == std::string::npos) break;
            }
        }
    }
    // Keys the code builds from a stem and a number.
    for (const char* stem : {"boardingDeskDlg", "securityCheckDlg", "checkInDlg"})
        for (int n = 1; n <= 2; ++n) asked.emplace(stem + std::to_string(n), "scene/passengerProcessorObj.cpp");
    // If the pattern of the lookups changes in the code, the scan would quietly find little; more
    // than 200 distinct keys are needed for the result to mean something.
    EXPECT_GT(asked.size(), 200u) << "the scan found too few text lookups to be looking at the code";
    for (const auto& [key, file] : asked) {
        const StringUnit* u = strings->stringSS.Find(key);
        if (!u) {
            ADD_FAILURE() << file << " asks for the missing text key " << key;
            continue;
        }
        EXPECT_FALSE(u->en.empty()) << file << ": " << key << " has no English text";
        EXPECT_FALSE(u->zh.empty()) << file << ": " << key << " has no Simplified Chinese text";
        EXPECT_FALSE(u->tw.empty()) << file << ": " << key << " has no Traditional Chinese text";
    }
}

// Every template the code loads by a whole quoted key ("UI/...", "Prefab/...", "Vfx/...") is
// shipped: a missing one loads as nothing, silently, and its effect or object never appears.
// Keys built from a stem and a number are listed with the numbers the content uses.
TEST_F(ContentCheck, TemplatesTheCodeLoadsByNameAreShipped) {
    namespace fs = std::filesystem;
    const fs::path content(AIRLINE_CONTENT_DIR);
    std::map<std::string, std::string> asked;  // key -> first file asking
    for (const auto& [rel, b] : GameSources()) {
        for (const char* call : {"LoadPrefab(", "<engine::Prefab>("}) {
            const std::size_t n = std::strlen(call);
            for (std::size_t at = b.find(call); at != std::string::npos; at = b.find(call, at + 1)) {
                // Starts right behind the call's bracket and skips white space, since a long call
                // may carry its argument on the next line.
                std::size_t open = at + n;
                while (open < b.size() && std::isspace(static_cast<unsigned char>(b[open]))) ++open;
                if (open >= b.size() || b[open] != '"') continue;  // a key held in a constant or a variable
                // Nothing in the key is filtered, so whatever stands between the two quotes is
                // taken as the path.
                const std::size_t close = b.find('"', open + 1);
                if (close == std::string::npos) continue;
                std::size_t next = close + 1;
                while (next < b.size() && std::isspace(static_cast<unsigned char>(b[next]))) ++next;
                // A stem that the code completes with a number is not a whole key.
                if (next < b.size() && b[next] == '+') continue;
                asked.emplace(b.substr(open + 1, close - open - 1), rel);
            }
        }
    }
    // Whole keys for the stems skipped above. If the content starts to use another number, its key
    // belongs in this list.
    for (const char* key :
         {"Vfx/UI/fx_fly_commersialTicket1", "Vfx/UI/fx_fly_commersialTicket4", "Vfx/vfx_risingStars_newFacility1"})
        asked.emplace(key, "stem and number");
    // The three keys listed by hand are included in this count, so the scan itself has to bring at
    // least eight others.
    EXPECT_GT(asked.size(), 10u) << "the scan found too few template loads to be looking at the code";
    for (const auto& [key, file] : asked)
        EXPECT_TRUE(fs::is_regular_file(content / (key + ".json"))) << file << " loads the missing template " << key;
}

// The main-screen chapters lead through real widgets: each has more than one step, every step
// that names a screen's widget ("screen(Clone)/path") finds it in that screen's template, a step
// passed by a tap names a widget that reports its path to the guide, and the chapters bound to
// the main screen start there at their company level.
TEST_F(ContentCheck, MainScreenGuideChaptersNameWidgetsOfTheirScreens) {
    struct Case {
        int32_t gid, uiLevel;  // 0: started by the rules, not by the main screen's check
    };
    // Three chapters are bound to the main screen: 51001 and 52046 at company level 2 and 52005 at
    // level 3. For the others the first step must have active4UI off.
    const Case cases[] = {{51001, 2}, {51002, 0}, {51003, 0}, {51004, 0}, {51005, 0}, {51006, 0}, {51007, 0},
                          {51008, 0}, {51009, 0}, {51010, 0}, {51011, 0}, {52005, 3}, {52008, 0}, {52046, 2}};
    // Returns whether the target's widget exists and, through reports, whether it carries an
    // NBGResponder. reports is written only when the widget is found, so the caller has to set it
    // beforehand.
    const auto find = [](const std::string& target, bool& reports) -> bool {
        // The caller passes only targets that contain "(Clone)/", so the position is always valid
        // here. The 8 further down is the length of that marker: "airPortUI(Clone)/a/b" opens
        // UI/airPortUI.json and follows a/b.
        const auto clone = target.find("(Clone)/");
        std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/UI/" + target.substr(0, clone) + ".json");
        if (!in) return false;
        std::stringstream text;
        text << in.rdbuf();
        const Json root = Json::parse(text.str(), nullptr, false);
        // A template that fails to parse is a discarded value with no children, so any path into
        // it ends as not found.
        const Json* node = &root;
        std::stringstream path(target.substr(clone + 8));
        for (std::string name; std::getline(path, name, '/');) {
            const Json* next = nullptr;
            if (node->contains("children"))
                for (const auto& c : node->at("children"))
                    if (c.value("name", "") == name) next = &c;
            if (!next) return false;
            node = next;
        }
        reports = false;
        for (const auto& c : node->value("components", Json::array()))
            reports = reports || c.value("type", "") == "NBGResponder";
        return true;
    };
    for (const Case& c : cases) {
        // Adds the chapter's id to every failure inside the loop, since most of the checks below
        // do not name it.
        SCOPED_TRACE(c.gid);
        // The steps keep the order of the table, so front() is the chapter's first row there and
        // not the one with the lowest step number. The pointers refer to rows the holder owns.
        std::vector<const GuideDetailConf*> steps;
        for (const auto& g : holder->Cfg->nbGuideDetails)
            if (g->guideGid == c.gid) steps.push_back(&*g);
        // Has to be an ASSERT, as front() on an empty list is undefined.
        ASSERT_GT(steps.size(), 1u);
        EXPECT_EQ(steps.front()->active4UI, c.uiLevel != 0);
        if (c.uiLevel != 0) {
            // For a chapter bound to the main screen the first step must carry frame 5, tab 0 and
            // the company level from the table above.
            EXPECT_EQ(steps.front()->frameID, 5);
            EXPECT_EQ(steps.front()->tabID, 0);
            EXPECT_EQ(steps.front()->cafeLevel, c.uiLevel);
        }
        for (const auto& s : steps) {
            const std::string& t = s->nameTarget1;
            if (t.find("(Clone)/") == std::string::npos) continue;  // a list entry or a scene object, by name
            bool reports = false;
            EXPECT_TRUE(find(t, reports)) << t;
            // Pass type 6 is the step passed by a tap. Without a responder on the widget the guide
            // would never hear of the tap, and the player would be held at that step.
            if (s->passType == 6) { EXPECT_TRUE(reports) << t << " does not report a tap to the guide"; }
        }
    }
}

// The airport's own signs: each zone marked on the terminal's floor of the shipped scene shows the
// text of "zoneName_" and its kind, and the facilities' captions show their object's screen name;
// after a switch of language they all read in the new one, so each has all three.
TEST_F(ContentCheck, EveryAirportSignOfTheShippedSceneHasEveryLanguage) {
    std::ifstream file(std::filesystem::path(AIRLINE_CONTENT_DIR) / "Scenes" / "main.json");
    ASSERT_TRUE(file) << "the shipped scene is missing";
    const Json scene = Json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    std::set<std::string> keys;
    // Hands each node its parent's name, because only direct children of "terminal" count as
    // zones; a node with a "zone_" name elsewhere in the scene adds nothing.
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& parent) {
        const std::string name = node.value("name", "");
        // Cuts the five characters of "zone_" and keeps the rest as the kind, so "zone_x" asks for
        // "zoneName_x".
        if (parent == "terminal" && name.rfind("zone_", 0) == 0) keys.insert("zoneName_" + name.substr(5));
        if (node.contains("children"))
            for (const Json& child : node.at("children")) walk(child, name);
    };
    walk(scene, "");
    // Has to stand before the captions are added, while the set still holds zone keys only.
    EXPECT_GE(keys.size(), 4u) << "the terminal marks fewer zones than check-in, security, gates and shops";
    // Takes the level rows that have a place in the scene: a position on the floor or a parent to
    // hang from. Height alone does not count. Levels of the same object share one caption key.
    for (const auto& l : holder->Cfg->allObjectLevels)
        if (l->pos.x != 0.0f || l->pos.z != 0.0f || !l->parentName.empty())
            keys.insert("objectScreenName" + std::to_string(l->objectId));
    for (const auto& k : keys) {
        const StringUnit* u = strings->stringSS.Find(k);
        if (!u) {
            ADD_FAILURE() << "the airport shows the missing text key " << k;
            continue;
        }
        EXPECT_FALSE(u->en.empty()) << k << " has no English text";
        EXPECT_FALSE(u->zh.empty()) << k << " has no Simplified Chinese text";
        EXPECT_FALSE(u->tw.empty()) << k << " has no Traditional Chinese text";
    }
}

// A player drags the airport camera to every zone of the shipped terminal: at the airport's widest
// bound (the highest camera, where the bound is scaled least: by 1.9325 about its centre) the look-at
// point reaches far enough that a 9:16 window at the middle zoom (15 units half-high) shows each
// zone's left and right ends.
TEST_F(ContentCheck, TheAirportCameraReachesEveryZoneOfTheShippedTerminal) {
    std::ifstream file(std::filesystem::path(AIRLINE_CONTENT_DIR) / "Scenes" / "main.json");
    ASSERT_TRUE(file) << "the shipped scene is missing";
    const Json scene = Json::parse(file, nullptr, false);
    ASSERT_FALSE(scene.is_discarded());
    // Both stay null if the scene lacks them. Only the scene's top-level nodes are searched, so
    // "terminal" and "LevelInfo" must not be moved below another node.
    Json bound, terminal;
    for (const Json& node : scene.at("children")) {
        if (node.value("name", "") == "terminal") terminal = node;
        if (node.value("name", "") == "LevelInfo")
            for (const Json& c : node.value("components", Json::array()))
                if (c.value("type", "") == "LevelInfo") bound = c.at("props").value("cameraBound", Json());
    }
    // Entry 0 is used below as the bound's left edge and entry 2 as its width; the other two are
    // not needed for the reach to the sides.
    ASSERT_TRUE(bound.is_array() && bound.size() == 4) << "the scene sets no camera bound";
    // The window is 9:16, so half its width is 15 * 9 / 16 = 8.4375 units.
    const float k = 1.9325f, halfWidth = 15.0f * 9.0f / 16.0f;
    // With a left edge of -10 and a width of 20 the centre is 0 and half is 19.325, so the window
    // shows everything from -27.7625 to 27.7625. A zone 6 wide at x 24 ends at 27 and passes; at x
    // 25 it ends at 28 and fails.
    const float centre = bound[0].get<float>() + bound[2].get<float>() / 2.0f, half = k * bound[2].get<float>() / 2.0f;
    int zones = 0;
    for (const Json& part : terminal.at("children")) {
        const std::string name = part.value("name", "");
        if (name.rfind("zone_", 0) != 0) continue;
        ++zones;
        // A zone's pos is taken as its middle and its scale as its full width, so the ends lie
        // half a width to either side. Both are used as written in the scene, with no transform of
        // the parent applied.
        const float x = part.at("pos")[0].get<float>(), w = part.at("scale")[0].get<float>();
        EXPECT_GE(x - w / 2.0f, centre - half - halfWidth) << name << " at " << x << ": its left end is out of reach";
        EXPECT_LE(x + w / 2.0f, centre + half + halfWidth) << name << " at " << x << ": its right end is out of reach";
    }
    // Keeps the test from passing when renamed zones leave the loop with nothing to measure.
    EXPECT_GE(zones, 4);
}
