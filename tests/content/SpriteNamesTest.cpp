// Every sprite and texture name the game can show has a look of its own: the
// names the templates hold and the names the code makes from the design tables
// and its own literals, each with a picture in content/Pictures or a look in
// content/Looks/looks.json. A name with neither would show as a steady colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "assets/StringResMgr.h"
#include "design/CityWeather.h"
#include "design/DesignRuntime.h"
#include "design/GameDesignHolder.h"
#include "engine/fs/FileSystem.h"
#include "engine/render/LookTable.h"
#include "engine/render/PictureBook.h"
#include "gui/UIUtil.h"
#include "gui/widgets/UIVfxTexture.h"
#include "online/IAPMgr.h"
#include "support/SourcePaths.h"

namespace {
const std::filesystem::path kContent(AIRLINE_CONTENT_DIR);

// Name -> where it was found (the first place).
using Uses = std::map<std::string, std::string>;

// Walks a template node and its children depth first. Both lists are optional, and contains()
// guards them because operator[] on a const json object must not be given a missing key. emplace
// leaves an existing entry alone, so a name used by several templates keeps the first file it was
// met in.
void TemplateNames(const nlohmann::json& node, const std::string& file, Uses& out) {
    if (node.contains("components"))
        for (const auto& c : node["components"]) {
            if (!c.contains("props")) continue;
            const auto& p = c["props"];
            if (p.contains("spriteName") && p["spriteName"].is_string() && !p["spriteName"].get<std::string>().empty())
                out.emplace(p["spriteName"].get<std::string>(), file);
            // A texture widget's picture is an asset key.
            if (c.value("type", "") == "UITexture" && p.contains("texture") && p["texture"].is_object())
                out.emplace(p["texture"].value("asset", ""), file);
        }
    if (node.contains("children"))
        for (const auto& ch : node["children"]) TemplateNames(ch, file, out);
}

Uses AllTemplateNames() {
    Uses out;
    for (const char* dir : {"UI", "Prefab", "Vfx"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(kContent / dir)) {
            // The folders may hold other kinds of file; these are passed over by extension.
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            // With the last argument false, a parse failure gives a discarded value instead of an
            // exception. Such a file adds no names here, so this walk does not report damaged
            // templates.
            const auto t = nlohmann::json::parse(in, nullptr, false);
            if (!t.is_discarded()) TemplateNames(t, std::filesystem::relative(e.path(), kContent).string(), out);
        }
    return out;
}

// The names the code makes, from the design tables and its literals.
Uses AllCodeNames(const GameDesignHolder& gd) {
    Uses out;
    // Empty names mean there is nothing to show and are dropped. As with templates, the first
    // origin given for a name is the one a failure will print.
    auto add = [&](const std::string& name, const char* from) {
        if (!name.empty()) out.emplace(name, from);
    };
    add("staff_0", "the recruit card's placeholder");
    for (const auto& [id, p] : gd.peopleConfDic) {
        // One person gives two names, the bare sprite and the same name under Textures/test/, and
        // each needs a picture or look of its own.
        add(p->SpriteName(), "PeopleConfig::SpriteName");
        // The talk views' portraits.
        add("Textures/test/" + p->SpriteName(), "the guide and talk portraits");
    }
    for (const auto& [id, f] : gd.allFoodDic) add(f->SpriteName(), "FoodConfig::SpriteName");
    for (const auto& [id, o] : gd.allObjectsDic) add(o->SpriteName(), "ObjectConfig::SpriteName");
    for (const auto& [id, levels] : gd.allObjectLevelsDic)
        for (const auto& l : levels) add(l->SpriteName(), "ObjectLevelConfig::SpriteName");
    for (const auto& [type, levels] : gd.skillConfDic)
        for (const auto& s : levels) add(s->SpriteName(), "SkillConfig::SpriteName");
    for (const auto& t : gd.mainTasks) add(t->IconSpriteName(), "MainTaskConfig::IconSpriteName");
    for (const auto& u : gd.unlocks) add(u->iconSprite, "UnlockConfig::iconSprite");
    // Four pictures per city, for levels 0 to 3. The level is passed to SpriteName because the
    // name can differ with it.
    for (const auto& [id, c] : gd.allCityDic)
        for (int32_t level = 0; level < 4; ++level)
            add("Textures/cityBuilding/" + c->SpriteName(level), "the world map's city pictures");
    // Cities that share a locationType make the same name, which the map holds once.
    for (const auto& [id, c] : gd.allCityDic)
        add("cityLocation_" + std::to_string(c->locationType), "the city detail's location");
    // Codes 0 to 49 are asked for one by one. Several may lead to the same sprite, so this adds
    // fewer names than codes; code 13, for one, gives weather_3.
    for (int32_t code = 0; code < 50; ++code) add(CityWeather::GetSpriteName(code), "CityWeather::GetSpriteName");
    // Thirteen reward types, each asked for plain and special, make 26 calls. A reward type the
    // game starts to use has to be added to this list by hand, or its icon goes unchecked.
    for (int32_t type : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 1001, 1002, 1102})
        for (bool special : {false, true})
            add(UIUtil::GetRewardSpriteName(type, special), "UIUtil::GetRewardSpriteName");
    // The campaigns' ticket editions (the main screen's and their own screens' icons).
    for (int32_t n = 1; n <= 4; ++n) add("commersialTicket" + std::to_string(n), "the campaign tickets");
    // Passenger numbers are 1 to 40, and adding 100 gives the second set, 101 to 140, so 80 names
    // are asked for.
    for (int32_t p = 1; p <= 40; ++p)
        for (int32_t woman : {0, 100})
            add(UIUtil::GetReviewPassengerSpriteName(p + woman), "UIUtil::GetReviewPassengerSpriteName");
    for (int32_t id = 0; id < 18; ++id)
        for (int32_t game : {1, 2}) add(UIVfxTexture::IconPath(id, game), "UIVfxTexture::IconPath");
    // The store is local to this function. Its icon names are copied into the map as keys, so they
    // outlive it.
    IAPMgr store;
    store.Initialize();
    for (const auto& p : store.items) add(p->iconResName, "the store's products");
    // These names are written out in code and cannot be reached through a table. A new literal in
    // the game must be added here to be covered.
    for (const char* literal :
         {"mail",           "mailRead",   "giftboxOpen", "giftboxClose",  "button_blue",
          "button_disable", "lock",       "btnBg",       "btnBgDisabled", "power",
          "coin",           "diamond",    "money",       "icon_10012",    "icon_route",
          "icon_12001",     "icon_12005", "logo",        "fx_shine",      "Textures/test/staff_0"})
        add(literal, "the code's own names");
    return out;
}
}  // namespace

// Loads the shipped tables once for the whole suite, not once per test, so a test must treat
// strings and holder as read only.
class SpriteNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The disk file system has to be current before the tables are read, and the reset drops
        // hooks an earlier suite in the same process may have set.
        engine::FileSystem::SetCurrent(std::make_shared<engine::DiskFileSystem>());
        DesignRuntime::Reset();
        strings = new StringResMgr("English", 0);
        holder = new GameDesignHolder();
        strings->InitStringConfByJson(1);  // the region the game sets at start
        holder->InitGameConfigWithLocalData(1);
    }
    static void TearDownTestSuite() {
        // Taken down in the reverse order of making, and set to null so that no stale pointer
        // remains after the suite.
        delete holder;
        delete strings;
        holder = nullptr;
        strings = nullptr;
    }
    static inline StringResMgr* strings = nullptr;
    static inline GameDesignHolder* holder = nullptr;
};

TEST_F(SpriteNames, EveryNameATemplateOrTheCodeShowsHasAPictureOrALook) {
    engine::DiskFileSystem disk;
    engine::LookTable looks;
    std::string why;
    // A fatal check, because without the looks every name lacking a picture would be reported and
    // hide the real cause.
    ASSERT_TRUE(looks.Load(disk, (kContent / "Looks/looks.json").string(), &why)) << why;
    engine::PictureBook pictures(disk, (kContent / "Pictures").string(), nullptr);

    const Uses fromTemplates = AllTemplateNames();
    const Uses fromCode = AllCodeNames(*holder);
    // The floors keep the loop below from passing on empty input, for example when a folder or a
    // table yields nothing.
    ASSERT_GT(fromTemplates.size(), 100u);
    ASSERT_GT(fromCode.size(), 150u);
    // A name found both in templates and in code counts twice, here and in the total, so the share
    // stays fair. The last check uses whole numbers: with 400 names, at least 360 must have
    // pictures.
    size_t pictured = 0;
    for (const Uses* uses : {&fromTemplates, &fromCode})
        for (const auto& [name, where] : *uses) {
            const bool picture = pictures.Has(name);
            pictured += picture;
            // A name does not say whether it is used as a sprite or a texture, so a look of either
            // kind will do. ADD_FAILURE does not stop the loop, so one run lists all the names
            // that lack both.
            if (!picture && !looks.HasSprite(name) && !looks.HasTexture(name))
                ADD_FAILURE() << "\"" << name << "\" (" << where << ") has neither a picture nor a look";
        }
    // The looks are only the fallback: nearly every name has its own picture.
    EXPECT_GE(pictured * 10, (fromTemplates.size() + fromCode.size()) * 9);
}
