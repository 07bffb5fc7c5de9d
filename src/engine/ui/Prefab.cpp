#include "engine/ui/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace engine {
namespace {
using json = nlohmann::ordered_json;
using Kind = PropertyValue::Kind;

struct ParseError {
    std::string what;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ParseError{where + ": " + what}; }

PropertyValue ToValue(const json& j, const std::string& where) {
    PropertyValue v;
    switch (j.type()) {
        case json::value_t::null: v.kind = Kind::Null; break;
        case json::value_t::boolean:
            v.kind = Kind::Bool;
            v.boolean = j.get<bool>();
            break;
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            v.kind = Kind::Number;
            v.number = j.get<double>();
            break;
        case json::value_t::string:
            v.kind = Kind::String;
            v.text = j.get<std::string>();
            break;
        case json::value_t::array:
            v.kind = Kind::Array;
            for (auto& i : j) v.items.push_back(ToValue(i, where));
            break;
        case json::value_t::object:
            if (j.contains("ref")) {
                if (!j["ref"].is_string()) Fail(where, "a ref must be a path");
                v.kind = Kind::Ref;
                v.text = j["ref"].get<std::string>();
                if (j.contains("component")) {
                    if (!j["component"].is_string()) Fail(where, "a ref's component must be a type name");
                    v.op = j["component"].get<std::string>();
                }
            } else if (j.contains("asset") && j.size() == 1) {
                if (!j["asset"].is_string()) Fail(where, "an asset must be a key");
                v.kind = Kind::Asset;
                v.text = j["asset"].get<std::string>();
            } else if (j.contains("call") && j.size() == 1) {
                const json& c = j["call"];
                if (!c.is_object() || !c.contains("op") || !c["op"].is_string())
                    Fail(where, "a call needs {\"target\": path, \"op\": name}");
                v.kind = Kind::Call;
                if (c.contains("target")) {
                    if (!c["target"].is_string()) Fail(where, "a call's target must be a path");
                    v.text = c["target"].get<std::string>();
                }
                v.op = c["op"].get<std::string>();
                if (c.contains("arg")) v.items.push_back(ToValue(c["arg"], where));
            } else {
                v.kind = Kind::Object;
                for (auto it = j.begin(); it != j.end(); ++it)
                    v.members.emplace_back(it.key(), ToValue(it.value(), where));
            }
            break;
        default: Fail(where, "a value of an unreadable kind");
    }
    return v;
}

Vector3 ToVector(const json& j, const std::string& where, const char* key, float missing) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(where, std::string(key) + " must be [x, y] or [x, y, z]");
    Vector3 out(missing);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) Fail(where, std::string(key) + " must hold numbers");
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return out;
}

PrefabNode ToNode(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a node must be an object");
    PrefabNode n;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "name") {
            if (!v.is_string()) Fail(where, "name must be a string");
            n.name = v.get<std::string>();
        } else if (k == "active") {
            if (!v.is_boolean()) Fail(where, "active must be true or false");
            n.active = v.get<bool>();
        } else if (k == "tag") {
            if (!v.is_string()) Fail(where, "tag must be a string");
            n.tag = v.get<std::string>();
        } else if (k == "layer") {
            if (!v.is_number_integer()) Fail(where, "layer must be an integer");
            n.layer = v.get<int32_t>();
        } else if (k == "pos") {
            n.pos = ToVector(v, where, "pos", 0.0f);
        } else if (k == "euler") {
            n.euler = ToVector(v, where, "euler", 0.0f);
        } else if (k == "scale") {
            n.scale = ToVector(v, where, "scale", 1.0f);
        } else if (k == "template") {
            if (!v.is_string() || v.get<std::string>().empty()) Fail(where, "template must be a template path");
            n.templatePath = v.get<std::string>();
        } else if (k == "components") {
            if (!v.is_array()) Fail(where, "components must be an array");
            for (auto& c : v) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    Fail(where, "a component needs a type name");
                PrefabComponent pc;
                pc.type = c["type"].get<std::string>();
                const std::string cw = where + " " + pc.type;
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean()) Fail(cw, "enabled must be true or false");
                    pc.enabled = c["enabled"].get<bool>();
                }
                pc.props.kind = Kind::Object;
                if (c.contains("props")) {
                    if (!c["props"].is_object()) Fail(cw, "props must be an object");
                    for (auto p = c["props"].begin(); p != c["props"].end(); ++p)
                        pc.props.members.emplace_back(p.key(), ToValue(p.value(), cw + "." + p.key()));
                }
                n.components.push_back(std::move(pc));
            }
        } else if (k == "children") {
            if (!v.is_array()) Fail(where, "children must be an array");
            for (auto& c : v) {
                const std::string cw = where + "/" +
                    (c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "?");
                n.children.push_back(ToNode(c, cw));
            }
        } else {
            Log::Warning("Template {}: unknown node field {}", where, k);
        }
    }
    if (n.name.empty() && n.templatePath.empty()) Fail(where, "a node needs a name");
    return n;
}
}  // namespace

std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string path) {
    json j;
    try {
        j = json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("Template {}: bad JSON: {}", path, e.what());
        return nullptr;
    }
    auto p = std::make_shared<Prefab>();
    p->path_ = std::move(path);
    try {
        p->root_ = ToNode(j, p->path_);
    } catch (const ParseError& e) {
        Log::Error("Template {}", e.what);
        return nullptr;
    } catch (const std::exception& e) {
        Log::Error("Template {}: {}", p->path_, e.what());
        return nullptr;
    }
    return p;
}

struct Prefab::Build {
    struct Pending {
        Handle<Component> component;
        const PropertyValue* props;
        Handle<GameObject> scope;
        std::string where;
    };
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<Prefab>> nested;  // keeps the props alive
    std::vector<std::string> stack;  // template paths being built, for cycles
    GameObject* top = nullptr;
    bool topActive = true;

    void SetActive(GameObject* go, bool active) {
        if (go == top) topActive = active;
        else go->SetActive(active);
    }
};

GameObject* Prefab::BuildNode(Build& b, const PrefabNode& node, GameObject* parent, GameObject* scope,
                              const std::string& scopePath) const {
    const std::string nodeWhere =
        path_ + ":" + (scopePath.empty() ? (node.name.empty() ? node.templatePath : node.name) : scopePath);
    GameObject* go = nullptr;
    if (!node.templatePath.empty()) {
        std::shared_ptr<Prefab> inner = TemplateLibrary::Load(node.templatePath);
        if (!inner) {
            Log::Error("Template {}: nested template {} cannot be loaded", nodeWhere, node.templatePath);
            return nullptr;
        }
        if (std::find(b.stack.begin(), b.stack.end(), inner->path_) != b.stack.end()) {
            Log::Error("Template {}: nested template {} contains itself", nodeWhere, node.templatePath);
            return nullptr;
        }
        b.nested.push_back(inner);
        b.stack.push_back(inner->path_);
        go = inner->BuildNode(b, inner->root_, parent, nullptr, "");
        b.stack.pop_back();
        if (!go) return nullptr;
        if (!node.name.empty()) go->SetName(node.name);
    } else {
        go = GameObject::Create(node.name, parent);
        if (!go) return nullptr;
        if (!b.top) {
            b.top = go;
            go->SetActive(false);  // nothing wakes before every property is read
        }
    }
    if (!scope) scope = go;
    if (node.active) b.SetActive(go, *node.active);
    if (node.tag) go->SetTag(*node.tag);
    if (node.layer) go->SetLayer(*node.layer);
    Transform* t = go->transform();
    if (node.pos) t->SetLocalPosition(*node.pos);
    if (node.euler) t->SetLocalEulerAngles(*node.euler);
    if (node.scale) t->SetLocalScale(*node.scale);

    for (auto& pc : node.components) {
        if (!TypeRegistry::Components().Has(pc.type)) {
            Log::Error("Template {}: unknown component type {}", nodeWhere, pc.type);
            continue;
        }
        Component* c = go->AddComponent(pc.type);
        if (!c) continue;
        c->SetEnabled(pc.enabled);
        b.pending.push_back({Handle<Component>(c), &pc.props, Handle<GameObject>(scope), nodeWhere + " " + pc.type});
    }
    for (auto& child : node.children) {
        const std::string& childName = child.name.empty() ? child.templatePath : child.name;
        const std::string childPath = scopePath.empty() ? childName : scopePath + "/" + childName;
        BuildNode(b, child, go, scope, childPath);
    }
    return go;
}

GameObject* Prefab::Instantiate(GameObject* parent) const {
    Build b;
    b.stack.push_back(path_);
    GameObject* root = BuildNode(b, root_, parent, nullptr, "");
    if (!root) {
        if (b.top) Object::DestroyImmediate(b.top);
        return nullptr;
    }
    root->SetName(root->name() + "(Clone)");
    for (auto& p : b.pending) {
        Component* c = p.component.Get();
        if (!c) continue;
        try {
            c->ReadProps(PropertyBag(p.props, p.scope.Get(), p.where, root));
        } catch (const std::exception& e) {
            Log::Error("Template {}: reading properties failed: {}", p.where, e.what());
        }
    }
    Handle<GameObject> h(root);
    if (b.top) b.top->SetActive(b.topActive);
    return h.Get();
}

}  // namespace engine
