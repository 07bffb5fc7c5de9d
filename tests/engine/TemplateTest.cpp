/*
 * Builds GameObject trees from JSON templates and checks names, transforms, component properties,
 * references and named calls, along with what is logged for bad input. Templates are either added
 * by path and instantiated through TemplateLibrary, or parsed directly into a Prefab. Probe,
 * registered as TestProbe, copies its properties into public fields so that a test can see what
 * each component was given and whether that came before it woke. The last test works one level
 * lower and compares two readers of the same text.
 */
#include "UIFixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateReader.h"
#include "support/TemplateDump.h"

using namespace engine;

namespace {
// Reads a few kinds of property and notes what it had when it woke.
class Probe : public Component {
public:
    // The operation exists from construction on, so a named call can reach the component whether
    // or not it has woken. A call without an argument is recorded as "none", which keeps it apart
    // from one that passes a string.
    Probe() {
        ExposeOperation("Ping", [this](const Variant& v) { pings.push_back(v.IsNone() ? "none" : v.AsString()); });
    }
    void ReadProps(const PropertyBag& p) override {
        label = p.GetString("label");
        number = p.GetFloat("number");
        other = p.GetObject("other");
        otherProbe = p.Get<Probe>("otherProbe");
        asset = p.GetAsset("asset");
        calls = p.GetCalls("onDone");
        curve = p.GetCurve("curve");
        color = p.GetColor("color");
        // Awake sets awoke, so this becomes true only if the properties are read first.
        propsBeforeAwake = !awoke;
    }
    void Awake() override {
        awoke = true;
        // Copying the label here shows what a component can rely on in Awake; a label read later
        // would leave this copy empty.
        labelAtAwake = label;
    }
    std::string label, labelAtAwake, asset;
    float number = 0.0f;
    GameObject* other = nullptr;
    Probe* otherProbe = nullptr;
    std::vector<NamedCall> calls;
    AnimationCurve curve;
    Color color;
    bool awoke = false, propsBeforeAwake = false;
    std::vector<std::string> pings;
};

// TestProbe is the name that templates use for the class. More than one test registers it, so each
// can run alone and does not depend on another having gone first.
void RegisterProbe() { TypeRegistry::Components().Register<Probe>("TestProbe"); }
}  // namespace

TEST_F(UITest, InstanceNamesFieldsAndPropertiesBeforeAwake) {
    RegisterProbe();
    AddTemplate("UI/Login", R"({
      "name": "LoginUI ", "tag": "Screen", "layer": 5,
      "components": [{"type": "TestProbe", "props": {"label": "hello", "number": 2.5, "color": "FF000080",
                      "asset": {"asset": "Atlas/Common"}}}],
      "children": [
        {"name": "content ", "pos": [10, -20], "euler": [0, 0, 90], "scale": [2, 2],
         "children": [{"name": "bg", "active": false,
                       "components": [{"type": "TestProbe", "enabled": false}]}]},
        {"name": "TopArea"}
      ]})");
    // Instantiate takes the path given to AddTemplate, not the node's "name", which only names the
    // object that is built.
    GameObject* root = TemplateLibrary::Instantiate("UI/Login");
    ASSERT_NE(root, nullptr);
    // The suffix itself has no leading space: the blank comes from the template's "LoginUI ", kept
    // as written.
    EXPECT_EQ(root->name(), "LoginUI (Clone)");
    EXPECT_EQ(root->tag(), "Screen");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(root->activeInHierarchy());

    GameObject* content = root->Find("content ");
    ASSERT_NE(content, nullptr);  // the trailing blank is part of the name
    EXPECT_EQ(root->Find("content"), nullptr);
    // Two numbers are enough for a vector. The missing z becomes 0 for a position and 1 for a
    // scale, so a flat template keeps its depth scale.
    EXPECT_EQ(content->transform()->localPosition(), Vector3(10, -20, 0));
    EXPECT_EQ(content->transform()->localScale(), Vector3(2, 2, 1));
    // The angle is compared with a tolerance because it is read back from the stored rotation.
    EXPECT_NEAR(content->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(root->GetChild(1)->name(), "TopArea");

    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->propsBeforeAwake);
    EXPECT_EQ(probe->labelAtAwake, "hello");
    EXPECT_FLOAT_EQ(probe->number, 2.5f);
    EXPECT_EQ(probe->asset, "Atlas/Common");
    // The last two hex digits of FF000080 are the alpha: 0x80 is 128, so 128/255, or about 0.502.
    EXPECT_NEAR(probe->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(probe->TypeName(), "TestProbe");

    GameObject* bg = root->Find("content /bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->activeSelf());
    auto* off = bg->GetComponent<Probe>();
    EXPECT_FALSE(off->awoke);  // an inactive node does not wake
    // Activating the node wakes the component even though it is disabled. Being enabled decides
    // whether it counts as active, not whether Awake runs.
    bg->SetActive(true);
    EXPECT_TRUE(off->awoke);
    EXPECT_FALSE(off->isActiveAndEnabled());  // and the disabled component stays off

    // A second instance is a separate copy.
    GameObject* again = TemplateLibrary::Instantiate("UI/Login", content);
    ASSERT_NE(again, nullptr);
    // Passing a parent hangs the new instance under that node, here inside the first instance of
    // the same template.
    EXPECT_EQ(again->parent(), content);
    EXPECT_NE(again->GetComponent<Probe>(), probe);
}

TEST_F(UITest, RefsAndCallsResolveInsideTheirOwnInstance) {
    RegisterProbe();
    AddTemplate("Prefab/Pair", R"({
      "name": "Pair",
      "components": [{"type": "TestProbe", "props": {
          "other": {"ref": "a/b"}, "otherProbe": {"ref": "a", "component": "TestProbe"},
          "onDone": [{"call": {"target": "a", "op": "Ping", "arg": "x"}}, {"call": {"target": "", "op": "Ping"}}],
          "curve": [[0, 0, 0, 0], [1, 10, 0, 0]]}}],
      "children": [{"name": "a", "components": [{"type": "TestProbe", "props": {"other": {"ref": ""}}}],
                    "children": [{"name": "b"}]}]})");
    // Both instances exist before anything is checked, so a reference that resolved to the wrong
    // copy would fail for one of them.
    GameObject* first = TemplateLibrary::Instantiate("Prefab/Pair");
    GameObject* second = TemplateLibrary::Instantiate("Prefab/Pair");
    ASSERT_TRUE(first && second);
    for (GameObject* inst : {first, second}) {
        auto* p = inst->GetComponent<Probe>();
        // The path "a/b" starts at the node that holds the component, which here is the instance's
        // root.
        EXPECT_EQ(p->other, inst->Find("a/b"));
        EXPECT_EQ(p->otherProbe, inst->Find("a")->GetComponent<Probe>());
        EXPECT_EQ(p->otherProbe->other, inst);  // "" is the instance's root
        // The curve goes from 0 at time 0 to 10 at time 1 with the same shape at both ends, so
        // halfway it gives 5.
        EXPECT_FLOAT_EQ(p->curve.Evaluate(0.5f), 5.0f);
        ASSERT_EQ(p->calls.size(), 2u);
    }
    // The first call sends "x" to node a. The second has an empty target and no argument, so the
    // root's own probe records "none". The second instance must hear nothing.
    NamedCall::ExecuteAll(first->GetComponent<Probe>()->calls);
    EXPECT_EQ(first->Find("a")->GetComponent<Probe>()->pings, (std::vector<std::string>{"x"}));
    EXPECT_EQ(first->GetComponent<Probe>()->pings, (std::vector<std::string>{"none"}));
    EXPECT_TRUE(second->Find("a")->GetComponent<Probe>()->pings.empty());
}

TEST_F(UITest, NestedTemplatesKeepTheirNamesAndScopes) {
    RegisterProbe();
    AddTemplate("Prefab/Button", R"({"name": "Button", "pos": [1, 1],
      "components": [{"type": "TestProbe", "props": {"other": {"ref": "Label"},
                      "onDone": {"call": {"target": "/probe", "op": "Ping", "arg": "from button"}}}}],
      "children": [{"name": "Label"}]})");
    // The first child overrides the button's name and position, the second takes both from
    // Prefab/Button, and the probe node refers to a part inside the first one.
    AddTemplate("UI/Screen", R"({"name": "Screen", "children": [
        {"template": "Prefab/Button", "name": "OkBtn", "pos": [5, 6]},
        {"template": "Prefab/Button"},
        {"name": "probe", "components": [{"type": "TestProbe", "props": {"other": {"ref": "OkBtn/Label"}}}]}]})");
    GameObject* root = TemplateLibrary::Instantiate("UI/Screen");
    ASSERT_NE(root, nullptr);
    GameObject* ok = root->Find("OkBtn");
    ASSERT_NE(ok, nullptr);
    // The position given where the template is used replaces the template's own [1, 1]; adding
    // them would give (6, 7).
    EXPECT_EQ(ok->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(ok->GetComponent<Probe>()->other, root->Find("OkBtn/Label"));  // relative to the nested root
    GameObject* plain = root->GetChild(1);
    EXPECT_EQ(plain->name(), "Button");  // no "(Clone)" below the instance's root
    EXPECT_EQ(plain->transform()->localPosition(), Vector3(1, 1, 0));
    // The outer template reaches into the nested one by the overriding name OkBtn, since that is
    // what the node is called in the built tree.
    EXPECT_EQ(root->Find("probe")->GetComponent<Probe>()->other, root->Find("OkBtn/Label"));
    EXPECT_TRUE(ok->GetComponent<Probe>()->awoke);
    // "/" starts at the outermost instance's root, so a nested part can call the screen around it.
    NamedCall::ExecuteAll(ok->GetComponent<Probe>()->calls);
    EXPECT_EQ(root->Find("probe")->GetComponent<Probe>()->pings, (std::vector<std::string>{"from button"}));

    // A template that contains itself is refused, not followed.
    AddTemplate("UI/Loop", R"({"name": "Loop", "children": [{"template": "UI/Loop"}]})");
    // The capture starts after the template has been added, so the error it finds comes from
    // instantiating.
    LogCapture log;
    GameObject* loop = TemplateLibrary::Instantiate("UI/Loop");
    ASSERT_NE(loop, nullptr);
    // Only the repeated child is dropped. The outer node is still built and returned, which leaves
    // it with no children.
    EXPECT_EQ(loop->childCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "contains itself"));
}

TEST_F(UITest, BadTemplatesAreLoggedNotThrown) {
    struct Case {
        const char* json;
        const char* logged;
    };
    // Each text is paired with a part of the message expected for it. One bad node or component
    // rejects the whole template: in the third row the root is fine and only its child lacks a
    // name, yet Parse returns null.
    const Case cases[] = {
        {"{\"name\": \"x\", ", "bad JSON"},
        {"[1, 2]", "a node must be an object"},
        {R"({"name": "x", "children": [{"pos": [1, 2]}]})", "a node needs a name"},
        {R"({"name": "x", "pos": [1]})", "pos must be"},
        {R"({"name": "x", "components": [{"props": {}}]})", "a component needs a type"},
        {R"({"name": "x", "components": [{"type": "UIWidget", "props": {"w": {"call": {"target": "a"}}}}]})",
         "a call needs"},
    };
    for (auto& c : cases) {
        // A fresh capture for each row keeps an earlier row's message from satisfying this one.
        LogCapture log;
        EXPECT_EQ(Prefab::Parse(c.json, "UI/Bad"), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.json;
    }
    {
        LogCapture log;
        EXPECT_EQ(TemplateLibrary::Instantiate("UI/Missing"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "UI/Missing"));
    }
    // An unknown type is logged; the rest of the instance is built.
    LogCapture log;
    // A wrong type name, a string where a number is wanted and a path that leads nowhere are all
    // well-formed JSON of the right shape. Parse accepts them, and the problems are reported
    // without stopping the build.
    auto p = Prefab::Parse(R"({"name": "x", "components": [{"type": "NoSuchType"}], "children": [{"name": "y",
        "components": [{"type": "TestProbe", "props": {"number": "ten", "other": {"ref": "nowhere"}}}]}]})",
                           "UI/Odd");
    // The type is registered after parsing, as a component type is needed by name only once the
    // instance is built.
    RegisterProbe();
    ASSERT_NE(p, nullptr);
    GameObject* go = p->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type NoSuchType"));
    // The two bad properties give warnings and not errors, and the probe on y is still created, as
    // the last check shows.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "property number is a string"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"nowhere\" names no node"));
    EXPECT_NE(go->Find("y")->GetComponent<Probe>(), nullptr);
}

TEST_F(UITest, EveryUITypeIsMadeByNameFromATemplate) {
    const char* types[] = {"UIRoot",        "UIPanel",          "UIWidget",  "UILabel",         "UISprite",
                           "UITexture",     "BoxCollider",      "UIButton",  "UIEventListener", "UICamera",
                           "UIToggle",      "UIProgressBar",    "UISlider",  "UIGrid",          "UITable",
                           "UIScrollView",  "UIDragScrollView", "UIInput",   "TweenAlpha",      "TweenColor",
                           "TweenPosition", "TweenRotation",    "TweenScale"};
    // One node is made per type and named after it, so the loop below can find the node and its
    // component with the same string.
    std::string json = R"({"name": "All", "children": [)";
    for (const char* t : types)
        json += std::string(R"({"name": ")") + t + R"(", "components": [{"type": ")" + t + R"("}]},)";
    // Each entry was added with a trailing comma. Overwriting the last one with ']' closes the
    // list, so "...}]}," becomes "...}]}]". This needs at least one entry, or it would overwrite
    // the opening bracket.
    json.back() = ']';
    json += "}";
    LogCapture log;
    auto p = Prefab::Parse(json, "UI/All");
    ASSERT_NE(p, nullptr);
    GameObject* go = p->Instantiate();
    ASSERT_NE(go, nullptr);
    for (const char* t : types) {
        // Looking the component up by type name also checks that each one reports the name it was
        // registered under.
        Component* c = go->Find(t)->GetComponentByTypeName(t);
        ASSERT_NE(c, nullptr) << t;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Two frames are run so that errors from the components' first updates are caught too, not
    // just those from building them.
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The quick reader either reads a text to exactly the nodes the general reader
// makes of it, or declines it; it never takes a text the general one refuses.
TEST(TemplateReader, QuickReadsAsTheGeneralReaderDoesOrDeclines) {
    struct Case {
        std::string text;
        bool quick;  // the quick reader takes it
        bool valid;  // the general reader takes it
    };
    // One long text packs in the forms the quick reader must handle itself: signed zeros,
    // exponents, simple escapes beside raw UTF-8, nested arrays and objects, and references,
    // assets and calls with and without their optional parts. In this raw string the backslashes
    // reach the reader as written.
    const std::string all = R"( {"name": "Root  ", "active": false, "tag": "T", "layer": -5, "pos": [1, -2.5],
        "euler": [0, 90, 1e1], "scale": [2, 0.1], "components": [{"type": "UIWidget", "enabled": false, "note": [1, {"x": null}],
        "props": {"i": 7, "z": -0, "f": -0.0, "e": 2.5E-3, "big": 123456789012345, "s": "a\"\\\/\b\f\n\r\t\u00e9\u4e2d\u0041",
        "raw": "中文 é ✓", "t": true, "n": null, "arr": [1, "two", [3], {}], "obj": {"k": {"ref": "a/b"}},
        "r": {"ref": "x", "component": "UILabel", "other": 1}, "a": {"asset": "Atlas/Common"},
        "c": {"call": {"target": "p", "op": "OnOk", "arg": {"asset": "k"}}}, "c2": {"call": {"op": "Go"}},
        "notAsset": {"asset": "k", "more": 1}, "ref": {"ref": ""}}}, {"type": "UILabel"}],
        "children": [{"name": "A", "children": [{"template": "Prefab/Button", "scale": [1, 1, 1]}]}, {"name": "B",
        "components": []}, {"name": "C", "children": []}]}
 )";
    // The quick reader may decline valid text, so repeated or unknown keys, a surrogate pair, a
    // leading byte order mark and oversized numbers are left to the general one. For example,
    // 123456789012345 is read quickly, but 12345678901234567890 is above the signed 64-bit maximum
    // of 9223372036854775807, and layer 3000000000 is above the signed 32-bit maximum of
    // 2147483647. No row has quick true and valid false, since the quick reader must not take what
    // the general one refuses.
    const Case cases[] = {
        {all, true, true},
        {R"({"name": "x"})", true, true},
        {R"({"template": "Prefab/Button"})", true, true},
        // Taken by the general reader only.
        {R"({"name": "x", "components": [{"type": "A", "props": {"a": 1, "a": 2}}]})", false, true},
        {R"({"name": "x", "name": "y"})", false, true},
        {R"({"name": "x", "components": [{"type": "A", "type": "B"}]})", false, true},
        {R"({"name": "x", "unknown": 1})", false, true},
        {R"({"name": "x", "components": [{"type": "A", "props": {"s": "\ud83d\ude00"}}]})", false, true},
        {R"({"name": "x", "components": [{"type": "A", "props": {"n": 12345678901234567890}}]})", false, true},
        {R"({"name": "x", "layer": 3000000000})", false, true},
        {"\xEF\xBB\xBF{\"name\": \"x\"}", false, true},
        {R"({"name": "x", "components": [{"type": "A", "props": {"r": {"ref": "a", "x": {"ref": 5}}}}]})", false, true},
        // Refused by both.
        {R"({"name": "x", )", false, false},
        {R"({"name": "x"} x)", false, false},
        {R"({"name": "x",})", false, false},
        {R"({"name": "x", "layer": 01})", false, false},
        {R"({"name": "x", "layer": 1.5})", false, false},
        {R"({"name": "x", "pos": [1, 2, 3, 4]})", false, false},
        {R"({"name": "x", "pos": [1, "2"]})", false, false},
        {R"({"name": "x", "template": ""})", false, false},
        {R"({"name": "", "active": true})", false, false},
        {R"({"name": "x", "active": 1})", false, false},
        {R"({"name": "x", "children": [1]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": []}]})", false, false},
        {R"({"name": "x", "components": [{"props": {}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"c": {"call": {"target": "a"}}}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"r": {"ref": 1}}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"a": {"asset": 1}}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"v": +1}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"v": .5}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"v": 1.}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"v": NaN}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"s": "\udc00"}}]})", false, false},
        {R"({"name": "x", "components": [{"type": "A", "props": {"s": "\x"}}]})", false, false},
        {"{\"name\": \"a\tb\"}", false, false},
        {"{\"name\": \"\xff\"}", false, false},
        {"{\"name\": \"\xed\xa0\x80\"}", false, false},
        {R"({"name": "x"} // note)", false, false},
        {"[1, 2]", false, false},
        {"", false, false},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        // Each reader fills its own new node, so nothing carries over from one reader or one row
        // to the other.
        PrefabNode general, quick;
        EXPECT_EQ(template_reader::ReadGeneral(c.text, "UI/T", general), c.valid) << c.text;
        const bool took = template_reader::ReadQuick(c.text, quick);
        EXPECT_EQ(took, c.quick) << c.text;
        // Nodes are compared only when both readers took the text. A declined text passes on its
        // two verdicts alone.
        if (took && c.valid) {
            // An empty string means that the two dumps match; otherwise the failure shows where
            // they first differ.
            EXPECT_EQ(template_dump::FirstDifference(template_dump::Node(quick), template_dump::Node(general)), "")
                << c.text;
        }
    }
}
