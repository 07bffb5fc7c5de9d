// The names a view answers to: every widget path its table declares is a child of its screen's
// real template, every path it finds by a literal is declared, every operation it declares is one
// its view answers, and every operation the sources call on its frame is declared.
#include "gui/GuiFixture.h"
#include "screens/ScreenNames.h"
#include "screens/ScreenTable.h"
#include "support/SourcePaths.h"

#include "engine/core/Component.h"
#include "engine/ui/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

bool Declared(std::span<const std::string_view> list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The operations the sources call on a frame: its own files' plain calls (`CallWapperFunction`,
// `this->`, `Instance->`) and `Frame::Instance->` calls anywhere.
std::set<std::string> CalledOn(const std::string& frameClass) {
    std::set<std::string> called;
    const std::regex own(R"re((^|[^\w>.]|this->|Instance->)CallWapperFunction\(\s*"(\w+)")re");
    const std::regex qualified(frameClass + R"re(::Instance->CallWapperFunction\(\s*"(\w+)")re");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(AIRLINE_SOURCE_TREE) / "src")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        const std::string text = testpaths::ReadText(e.path());
        if (text.find("CallWapperFunction") == std::string::npos) continue;
        const bool mine = e.path().filename().string().rfind(frameClass, 0) == 0;
        if (mine)
            for (auto it = std::sregex_iterator(text.begin(), text.end(), own); it != std::sregex_iterator(); ++it)
                called.insert((*it)[2]);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), qualified); it != std::sregex_iterator(); ++it)
            called.insert((*it)[1]);
    }
    return called;
}
}  // namespace

class ScreenNamesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseShippedScreens();
    }
};

TEST_F(ScreenNamesTest, EveryDeclaredPathIsInItsTemplateAndEveryCalledOperationIsDeclared) {
    ASSERT_GE(ScreenNames().size(), 30u);
    size_t calls = 0;
    for (const ScreenNamesRow& row : ScreenNames()) {
        const ScreenRow* screen = FindScreen(row.screenId);
        ASSERT_NE(screen, nullptr) << row.viewType;
        SCOPED_TRACE(screen->templateName);
        engine::GameObject* root = engine::TemplateLibrary::Instantiate(screen->templateName);
        ASSERT_NE(root, nullptr);
        const ViewNames& names = *row.names;
        for (std::string_view path : names.widgets)
            EXPECT_NE(root->Find(path), nullptr) << row.viewType << " declares a widget its template lacks: " << path;

        const std::vector<engine::Component*> parts = root->GetComponents<engine::Component>();
        for (std::string_view op : names.operations)
            EXPECT_TRUE(std::any_of(parts.begin(), parts.end(),
                                    [&](engine::Component* c) { return c->HasOperation(std::string(op)); }))
                << row.viewType << " declares an operation its view does not answer: " << op;

        const std::set<std::string> called = CalledOn(screen->className);
        calls += called.size();
        for (const std::string& op : called)
            EXPECT_TRUE(Declared(names.operations, op))
                << screen->className << " calls an operation its view does not declare: " << op;

        // A whole path the view looks up by a literal as it wakes is in its table, so the check
        // above covers it.
        const std::string file = testpaths::ReadText(fs::path(AIRLINE_SOURCE_TREE) / row.viewSource);
        const size_t awake = file.find(std::string(row.viewType) + "::Awake() {");
        const std::string source =
            awake == std::string::npos ? std::string() : file.substr(awake, file.find("\n}\n", awake) - awake);
        const std::regex lookup(R"re((Get<[^>]*>\(go,\s*|Obj\(go,\s*)"([^"]*)"\s*\))re");
        for (auto it = std::sregex_iterator(source.begin(), source.end(), lookup); it != std::sregex_iterator(); ++it)
            EXPECT_TRUE(Declared(names.widgets, (*it)[2])) << row.viewType << " finds an undeclared path: " << (*it)[2];
        engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(calls, 100u) << "too few calls found: the reading of the sources is broken";
}
