#include "UIFixture.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"

using namespace engine;

namespace {
// Reads a few kinds of property and notes what it had when it woke.
class Probe : public Component {
public:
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
        propsBeforeAwake = !awoke;
    }
    void Awake() override {
        awoke = true;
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
    GameObject* root = TemplateLibrary::Instantiate("UI/Login");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "LoginUI (Clone)");
    EXPECT_EQ(root->tag(), "Screen");
    EXPECT_EQ(root->layer(), 5);
    EXPECT_TRUE(root->activeInHierarchy());

    GameObject* content = root->Find("content ");
    ASSERT_NE(content, nullptr);  // the trailing blank is part of the name
    EXPECT_EQ(root->Find("content"), nullptr);
    EXPECT_EQ(content->transform()->localPosition(), Vector3(10, -20, 0));
    EXPECT_EQ(content->transform()->localScale(), Vector3(2, 2, 1));
    EXPECT_NEAR(content->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(root->GetChild(1)->name(), "TopArea");

    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->propsBeforeAwake);
    EXPECT_EQ(probe->labelAtAwake, "hello");
    EXPECT_FLOAT_EQ(probe->number, 2.5f);
    EXPECT_EQ(probe->asset, "Atlas/Common");
    EXPECT_NEAR(probe->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(probe->TypeName(), "TestProbe");

    GameObject* bg = root->Find("content /bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(bg->activeSelf());
    auto* off = bg->GetComponent<Probe>();
    EXPECT_FALSE(off->awoke);  // an inactive node does not wake
    bg->SetActive(true);
    EXPECT_TRUE(off->awoke);
    EXPECT_FALSE(off->isActiveAndEnabled());  // and the disabled component stays off

    // A second instance is a separate copy.
    GameObject* again = TemplateLibrary::Instantiate("UI/Login", content);
    ASSERT_NE(again, nullptr);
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
    GameObject* first = TemplateLibrary::Instantiate("Prefab/Pair");
    GameObject* second = TemplateLibrary::Instantiate("Prefab/Pair");
    ASSERT_TRUE(first && second);
    for (GameObject* inst : {first, second}) {
        auto* p = inst->GetComponent<Probe>();
        EXPECT_EQ(p->other, inst->Find("a/b"));
        EXPECT_EQ(p->otherProbe, inst->Find("a")->GetComponent<Probe>());
        EXPECT_EQ(p->otherProbe->other, inst);  // "" is the instance's root
        EXPECT_FLOAT_EQ(p->curve.Evaluate(0.5f), 5.0f);
        ASSERT_EQ(p->calls.size(), 2u);
    }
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
    AddTemplate("UI/Screen", R"({"name": "Screen", "children": [
        {"template": "Prefab/Button", "name": "OkBtn", "pos": [5, 6]},
        {"template": "Prefab/Button"},
        {"name": "probe", "components": [{"type": "TestProbe", "props": {"other": {"ref": "OkBtn/Label"}}}]}]})");
    GameObject* root = TemplateLibrary::Instantiate("UI/Screen");
    ASSERT_NE(root, nullptr);
    GameObject* ok = root->Find("OkBtn");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->transform()->localPosition(), Vector3(5, 6, 0));
    EXPECT_EQ(ok->GetComponent<Probe>()->other, root->Find("OkBtn/Label"));  // relative to the nested root
    GameObject* plain = root->GetChild(1);
    EXPECT_EQ(plain->name(), "Button");  // no "(Clone)" below the instance's root
    EXPECT_EQ(plain->transform()->localPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(root->Find("probe")->GetComponent<Probe>()->other, root->Find("OkBtn/Label"));
    EXPECT_TRUE(ok->GetComponent<Probe>()->awoke);
    // "/" starts at the outermost instance's root, so a nested part can call the screen around it.
    NamedCall::ExecuteAll(ok->GetComponent<Probe>()->calls);
    EXPECT_EQ(root->Find("probe")->GetComponent<Probe>()->pings, (std::vector<std::string>{"from button"}));

    // A template that contains itself is refused, not followed.
    AddTemplate("UI/Loop", R"({"name": "Loop", "children": [{"template": "UI/Loop"}]})");
    LogCapture log;
    GameObject* loop = TemplateLibrary::Instantiate("UI/Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->childCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "contains itself"));
}

TEST_F(UITest, BadTemplatesAreLoggedNotThrown) {
    struct Case {
        const char* json;
        const char* logged;
    };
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
    auto p = Prefab::Parse(R"({"name": "x", "components": [{"type": "NoSuchType"}], "children": [{"name": "y",
        "components": [{"type": "TestProbe", "props": {"number": "ten", "other": {"ref": "nowhere"}}}]}]})",
                           "UI/Odd");
    RegisterProbe();
    ASSERT_NE(p, nullptr);
    GameObject* go = p->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type NoSuchType"));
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
    std::string json = R"({"name": "All", "children": [)";
    for (const char* t : types)
        json += std::string(R"({"name": ")") + t + R"(", "components": [{"type": ")" + t + R"("}]},)";
    json.back() = ']';
    json += "}";
    LogCapture log;
    auto p = Prefab::Parse(json, "UI/All");
    ASSERT_NE(p, nullptr);
    GameObject* go = p->Instantiate();
    ASSERT_NE(go, nullptr);
    for (const char* t : types) {
        Component* c = go->Find(t)->GetComponentByTypeName(t);
        ASSERT_NE(c, nullptr) << t;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Frames(2);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
