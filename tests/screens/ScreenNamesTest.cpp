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
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

bool Declared(std::span<const std::string_view> list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// A function of a frame that hands its text argument on as the operation's name (`CallView`,
// `View`, `CallOpen`...): its name, and the frame it calls when it names one.
struct Forwarder {
    std::string name, target;
};

struct Source {
    fs::path path;
    std::string text;
    std::vector<Forwarder> forwarders;
};

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The class that qualifies a call starting at `at` (`Cls::name(`, `Cls::Instance->name(`), if any.
std::string QualifierBefore(const std::string& text, size_t at) {
    static const std::regex qualifier(R"re((\w+)::(?:Instance->)?$)re");
    const size_t from = at > 80 ? at - 80 : 0;
    const std::string before = text.substr(from, at - from);
    std::smatch m;
    return std::regex_search(before, m, qualifier) ? m[1].str() : std::string();
}

// Every call `name("op"` in a text: the operation and the call's qualifier.
std::vector<std::pair<std::string, std::string>> CallsOf(const std::string& text, const std::string& name) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string key = name + "(";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        if (at > 0 && WordChar(text[at - 1])) continue;
        size_t q = at + key.size();
        while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
        if (q >= text.size() || text[q] != '"') continue;
        const size_t end = text.find('"', q + 1);
        out.push_back({QualifierBefore(text, at), text.substr(q + 1, end - q - 1)});
    }
    return out;
}

// The functions that pass one of their text parameters on as the operation's name.
std::vector<Forwarder> ForwardersIn(const std::string& text) {
    std::vector<Forwarder> out;
    const std::string key = "CallWapperFunction(";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        size_t q = at + key.size();
        while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
        size_t e = q;
        while (e < text.size() && WordChar(text[e])) ++e;
        if (e == q) continue;  // a literal name
        const std::string param = text.substr(q, e - q);
        size_t sig = std::string::npos;
        for (const char* type : {"(const std::string& ", "(const char* "}) {
            const size_t s = text.rfind(type + param, at);
            if (s != std::string::npos && (sig == std::string::npos || s > sig)) sig = s;
        }
        if (sig == std::string::npos || text.find("\n}", sig) < at) continue;
        size_t n = sig;
        while (n > 0 && WordChar(text[n - 1])) --n;
        out.push_back({text.substr(n, sig - n), QualifierBefore(text, at)});
    }
    return out;
}

const std::vector<Source>& Sources() {
    static const std::vector<Source> all = [] {
        std::vector<Source> out;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(AIRLINE_SOURCE_TREE) / "src"))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h") {
                std::string text = testpaths::ReadText(e.path());
                std::vector<Forwarder> forwarders = ForwardersIn(text);
                out.push_back({e.path(), std::move(text), std::move(forwarders)});
            }
        return out;
    }();
    return all;
}

bool OwnFile(const Source& s, const std::string& frameClass) {
    return s.path.filename().string().rfind(frameClass, 0) == 0;
}

// The operations the sources call on a frame by a literal name: in its own files, every call
// (whatever holds the frame: `this`, `Instance`, a reference to it) but one on another frame;
// anywhere, calls through `Frame::Instance->` or the frame's static forwarders, and calls of a
// function that forwards to the frame from its own file.
std::set<std::string> CalledOn(const std::string& frameClass) {
    std::vector<std::string> names = {"CallWapperFunction"};
    std::vector<std::pair<std::string, const std::string*>> elsewhere;  // a forwarder to this frame, by file
    for (const Source& s : Sources())
        for (const Forwarder& f : s.forwarders) {
            if (f.target.empty() && OwnFile(s, frameClass)) names.push_back(f.name);
            if (f.target == frameClass) elsewhere.push_back({f.name, &s.text});
        }
    std::set<std::string> called;
    for (const Source& s : Sources()) {
        const bool own = OwnFile(s, frameClass);
        if (!own && s.text.find(frameClass + "::") == std::string::npos) continue;
        for (const std::string& name : names)
            for (const auto& [qualifier, op] : CallsOf(s.text, name))
                if (qualifier == frameClass || (own && qualifier.empty())) called.insert(op);
    }
    for (const auto& [name, text] : elsewhere)
        for (const auto& [qualifier, op] : CallsOf(*text, name))
            if (qualifier.empty()) called.insert(op);
    return called;
}

// The bodies of a view's `Awake` and of the view's own functions it calls there, from the view's
// source files (those whose names start with the view's class).
std::string WakingSource(const ScreenNamesRow& row) {
    const fs::path first = fs::path(AIRLINE_SOURCE_TREE) / row.viewSource;
    std::string all;
    for (const auto& e : fs::directory_iterator(first.parent_path()))
        if (e.path().extension() == ".cpp" && e.path().filename().string().rfind(row.viewType, 0) == 0)
            all += testpaths::ReadText(e.path());
    auto body = [&](const std::string& fn) {
        const size_t at = all.find(std::string(row.viewType) + "::" + fn + "() {");
        return at == std::string::npos ? std::string() : all.substr(at, all.find("\n}\n", at) - at);
    };
    const std::string awake = body("Awake");
    std::string source = awake;
    const std::regex call(R"re(^\s+(\w+)\(\);)re", std::regex::multiline);
    for (auto it = std::sregex_iterator(awake.begin(), awake.end(), call); it != std::sregex_iterator(); ++it)
        source += body((*it)[1]);
    return source;
}

// The literal paths the view finds from its own object as it wakes (`Get<T>(root, "...")`,
// `At<T>`, `Obj`, `Child`, `root->Find("...")`, where `root` holds `gameObject()`), and the
// names it searches for anywhere below it (`root->FindInChildren("...")`).
std::pair<std::set<std::string>, std::set<std::string>> WakingLookups(const std::string& source) {
    std::set<std::string> roots = {"go"}, paths, names;
    const std::regex root(R"re((\w+) = gameObject\(\))re");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), root); it != std::sregex_iterator(); ++it)
        roots.insert((*it)[1]);
    for (const std::string& r : roots) {
        const std::regex byPath(R"re(\b(?:Get|At|Obj|Child)(?:<[^>]*>)?\(\s*)re" + r + R"re(\s*,\s*"([^"]*)"\s*\))re");
        const std::regex find(R"re(\b)re" + r + R"re(->Find\(\s*"([^"]*)"\s*\))re");
        const std::regex search(R"re(\b)re" + r + R"re(->FindInChildren\(\s*"([^"]*)"\s*\))re");
        for (const std::regex* re : {&byPath, &find})
            for (auto it = std::sregex_iterator(source.begin(), source.end(), *re); it != std::sregex_iterator(); ++it)
                paths.insert((*it)[1]);
        for (auto it = std::sregex_iterator(source.begin(), source.end(), search); it != std::sregex_iterator(); ++it)
            names.insert((*it)[1]);
    }
    return {paths, names};
}
// The calls a screen's own template makes on its nodes (`{"call": {"target", "op"}}` in a
// component's properties), as target path and operation. A nested template's node is its own
// template's business and is passed over.
void TemplateCalls(const nlohmann::json& node, std::vector<std::pair<std::string, std::string>>& out) {
    if (node.contains("template")) return;
    auto props = [&](const nlohmann::json& v, auto& self) -> void {
        if (v.is_object()) {
            if (v.contains("call") && v["call"].is_object())
                out.push_back({v["call"].value("target", ""), v["call"].value("op", "")});
            for (const auto& [k, item] : v.items()) self(item, self);
        } else if (v.is_array()) {
            for (const auto& item : v) self(item, self);
        }
    };
    for (const auto& c : node.value("components", nlohmann::json::array()))
        props(c.value("props", nlohmann::json()), props);
    for (const auto& child : node.value("children", nlohmann::json::array())) TemplateCalls(child, out);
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
    // Every screen made by a frame class has a view that declares its names.
    for (const ScreenRow& screen : ScreenTable()) {
        if (!screen.className) continue;
        EXPECT_TRUE(std::any_of(ScreenNames().begin(), ScreenNames().end(),
                                [&](const ScreenNamesRow& r) { return r.screenId == screen.id; }))
            << screen.className << "'s view declares no names";
    }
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

        // The template's own buttons call operations on its nodes: those on the root are the view's.
        std::vector<std::pair<std::string, std::string>> templateCalls;
        std::ifstream json(fs::path(AIRLINE_CONTENT_DIR) / (std::string(screen->templateName) + ".json"));
        TemplateCalls(nlohmann::json::parse(json), templateCalls);
        for (const auto& [target, op] : templateCalls) {
            engine::GameObject* node = target.empty() ? root : root->Find(target[0] == '/' ? target.substr(1) : target);
            const std::vector<engine::Component*> on =
                node ? node->GetComponents<engine::Component>() : std::vector<engine::Component*>();
            EXPECT_TRUE(
                std::any_of(on.begin(), on.end(), [&op = op](engine::Component* c) { return c->HasOperation(op); }))
                << screen->templateName << " calls " << op << " on \"" << target << "\", which does not answer it";
            if (target.empty()) {
                EXPECT_TRUE(Declared(names.operations, op))
                    << screen->templateName << " calls an operation its view does not declare: " << op;
            }
        }

        // A whole path the view looks up by a literal as it wakes is in its table, so the check
        // above covers it; a name it searches for ends a declared path.
        const auto [paths, searched] = WakingLookups(WakingSource(row));
        for (const std::string& path : paths)
            EXPECT_TRUE(Declared(names.widgets, path)) << row.viewType << " finds an undeclared path: " << path;
        for (const std::string& name : searched)
            EXPECT_TRUE(std::any_of(names.widgets.begin(), names.widgets.end(),
                                    [&](std::string_view w) {
                                        return w == name ||
                                            (w.size() > name.size() && w.ends_with(name) &&
                                             w[w.size() - name.size() - 1] == '/');
                                    }))
                << row.viewType << " searches for a name no declared path ends in: " << name;
        engine::Object::DestroyImmediate(root);
    }
    EXPECT_GT(calls, 100u) << "too few calls found: the reading of the sources is broken";
}
