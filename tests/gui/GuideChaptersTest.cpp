// The shipped chapters of the kitchen, the staff and the facilities: what their steps point at
// in the shipped templates, and where the main screen's check starts them.
#include "gui/GuideFixture.h"

#include "model/PBViewCompany.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>
#include <map>
#include <set>
#include "support/SourcePaths.h"

namespace {

using json = nlohmann::json;
using PT = NewbieGuidePassType;

const std::vector<int32_t> kChapters = {52002, 52004, 52006, 52007, 53201, 53202, 53203};

json LoadContent(const std::string& file) {
    std::ifstream in(std::string(AIRLINE_CONTENT_DIR) + "/" + file);
    return json::parse(in, nullptr, false);
}

// The shipped templates, each read once.
class Templates {
public:
    const json* Root(const std::string& key) {
        auto it = loaded.find(key);
        if (it == loaded.end()) it = loaded.emplace(key, &store.emplace_back(LoadContent(key + ".json"))).first;
        return it->second->is_discarded() ? nullptr : it->second;
    }
    // The node at a path below a screen's root, through nested templates; null when missing.
    const json* At(const std::string& screen, const std::string& path) {
        const json* node = Root("UI/" + screen);
        std::size_t from = 0;
        while (node && from <= path.size()) {
            const std::size_t slash = path.find('/', from);
            const std::string name = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            const json* next = nullptr;
            for (const json& c : Children(*node))
                if (c.value("name", "") == name) next = &c;
            node = next;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return node;
    }
    // What the node's components are, its nested template's root included.
    std::set<std::string> Components(const json& node) {
        std::set<std::string> out;
        for (const json* n : {&node, Nested(node)})
            if (n && n->contains("components"))
                for (const json& c : (*n)["components"]) out.insert(c.value("type", ""));
        return out;
    }

private:
    const json* Nested(const json& node) {
        return node.contains("template") ? Root(node["template"].get<std::string>()) : nullptr;
    }
    const json& Children(const json& node) {
        static const json none = json::array();
        const json* n = Nested(node) ? Nested(node) : &node;
        return n->contains("children") ? (*n)["children"] : none;
    }
    std::deque<json> store;
    std::map<std::string, json*> loaded;
};

class GuideChaptersTest : public GuideTest {};

// A chapter is more than its talk, and every widget a step names is in its screen's template.
// A tap step's widget takes the tap and reports its path to the guide; a bare name is one the
// staff list gives its entries.
TEST_F(GuideChaptersTest, EveryStepNamesAWidgetItsScreenHasAndCanReport) {
    const json table = LoadContent("Json/guideDetailConf.json");
    ASSERT_FALSE(table.is_discarded());
    const std::set<std::string> entryNames = {"staff_1"};
    Templates templates;
    for (int32_t gid : kChapters) {
        std::vector<json> rows;
        for (const json& r : table)
            if (r["guideGid"] == gid) rows.push_back(r);
        ASSERT_GE(rows.size(), 3u) << "guide " << gid << " is still one talk line";
        EXPECT_EQ(rows.front()["passType"], PT::NBG_PassType_ClickAnywhere_Exclusive) << gid;
        EXPECT_NE(rows.front()["scenarioId"], 0) << gid;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string target = rows[i]["nameTarget1"];
            const int pass = rows[i]["passType"];
            const std::string where =
                "guide " + std::to_string(gid) + " step " + std::to_string(i + 1) + " (" + target + ")";
            const std::size_t slash = target.find('/');
            if (slash == std::string::npos) {
                EXPECT_TRUE(entryNames.count(target)) << where;
                continue;
            }
            const std::string screen = target.substr(0, slash);
            ASSERT_EQ(screen.substr(screen.size() - 7), "(Clone)") << where;
            const json* node = templates.At(screen.substr(0, screen.size() - 7), target.substr(slash + 1));
            ASSERT_TRUE(node) << where << ": no such widget in the template";
            if (pass == PT::NBG_PassType_ClickOnUI_Exclusive || pass == PT::NBG_PassType_ClickOnUI) {
                const auto types = templates.Components(*node);
                EXPECT_TRUE(types.count("BoxCollider")) << where << ": nothing takes the tap";
                EXPECT_TRUE(types.count("NBGResponder")) << where << ": the tap does not reach the guide";
            }
        }
    }
}

// The main screen's check starts the first of these chapters that is not done and whose level is
// the company's, in the order the table builds them; the other screen-bound chapters are done.
TEST_F(GuideChaptersTest, TheMainScreenStartsTheTrainingAndFacilityChaptersAtLevelThree) {
    App::Game()->GDHolder()->InitGameConfigWithLocalData();
    for (int32_t gid : kChapters) ASSERT_TRUE(Guide().NgDic.ContainsKey(gid)) << gid;
    if (!Player().myCompany) Player().myCompany = PBViewCompany::New();
    struct Case {
        int level;
        std::vector<int32_t> done;
        int32_t started;  // 0: none
    } cases[] = {
        {2, {}, 0},
        {3, {}, 52006},
        {3, {52006}, 53201},
        // The facility chapters are one chapter told three ways: the first one ends all three.
        {3, {52006, 53201}, 53202},
        {3, {52006, 53201, 53202}, 53203},
        {3, {52006, 53201, 53202, 53203}, 0},
        {4, {}, 0},
    };
    for (const Case& c : cases) {
        Player().NBGStatusDic = decltype(Player().NBGStatusDic)::Empty();
        for (int32_t gid : Guide().GuideIds()) {
            const auto& first = *(*Guide().NgDic.Find(gid))->front();
            const bool ours = std::find(kChapters.begin(), kChapters.end(), gid) != kChapters.end();
            if (first.active4UI && !ours) Player().NBGStatusDic.Set(gid, true);
        }
        for (int32_t gid : c.done) Player().NBGStatusDic.Set(gid, true);
        Player().myCompany->currentLevel = c.level;
        EXPECT_EQ(Guide().Check2ActivateGuide(GUIFrameID::MainUIFrame, 0), c.started != 0) << "level " << c.level;
        EXPECT_EQ(Guide().CurrentNewbieGuideGid, c.started) << "level " << c.level;
        Guide().FinishCurrentGuide();
        Guide().CurrentNewbieGuideList.reset();
        Guide().CurrentNewbieGuideGid = 0;
        Guide().ActiveIndex = -1;
        Pump();
    }
}

}  // namespace
