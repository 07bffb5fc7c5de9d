/*
 * Turns template text into a node tree, and the tree into live objects. Instantiate works in
 * passes whose order matters: BuildNode creates the objects under an inactive top and queues the
 * components, the queued components then read their properties, and last the top takes the active
 * state it was given. One Build record carries the queue, the nesting stack and that state through
 * the recursion, nested templates included.
 */
#include "engine/ui/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TemplateReader.h"

#include <algorithm>
#include <exception>

namespace engine {

std::shared_ptr<Prefab> Prefab::Parse(std::string_view text, std::string path) {
    auto p = std::make_shared<Prefab>();
    p->path_ = std::move(path);
    if (template_reader::ReadQuick(text, p->root_)) return p;
    // Drops whatever ReadQuick left in the tree, so the general reader starts from an empty node.
    p->root_ = PrefabNode();
    if (!template_reader::ReadGeneral(text, p->path_, p->root_)) return nullptr;
    return p;
}

struct Prefab::Build {
    struct Pending {
        Handle<Component> component;
        // Borrowed from a PrefabNode, so the prefab that owns it must outlive the property pass.
        const PropertyValue* props;
        Handle<GameObject> scope;
        std::string where;
    };
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<Prefab>> nested;  // keeps the props alive
    std::vector<std::string> stack;  // template paths being built, for cycles
    GameObject* top = nullptr;
    bool topActive = true;

    // A change to the top object is only remembered, since activating it now would wake components
    // that have not read their properties.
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
        // Only templates still being built count: A holding B holding A is refused, while two
        // siblings may use the same template.
        if (std::find(b.stack.begin(), b.stack.end(), inner->path_) != b.stack.end()) {
            Log::Error("Template {}: nested template {} contains itself", nodeWhere, node.templatePath);
            return nullptr;
        }
        b.nested.push_back(inner);
        b.stack.push_back(inner->path_);
        // The null scope makes the nested root its own scope, so refs inside that template resolve
        // within it.
        go = inner->BuildNode(b, inner->root_, parent, nullptr, "");
        b.stack.pop_back();
        if (!go) return nullptr;
        if (!node.name.empty()) go->SetName(node.name);
    } else {
        go = GameObject::Create(node.name, parent);
        if (!go) return nullptr;
        // Testing b.top instead of the depth also covers a root node that is itself a nested
        // template, whose object is created deeper in the recursion.
        if (!b.top) {
            b.top = go;
            go->SetActive(false);  // nothing wakes before every property is read
        }
    }
    if (!scope) scope = go;
    // Applied after the nested build, so fields set on this node win over those of the inner root.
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
        // Queued and not read here, because a ref may name a node that is built later.
        b.pending.push_back({Handle<Component>(c), &pc.props, Handle<GameObject>(scope), nodeWhere + " " + pc.type});
    }
    for (auto& child : node.children) {
        const std::string& childName = child.name.empty() ? child.templatePath : child.name;
        const std::string childPath = scopePath.empty() ? childName : scopePath + "/" + childName;
        // The result is not checked: a child that cannot be built is left out and its siblings are
        // still made.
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
        // A throw costs only this component the rest of its properties; the others still read
        // theirs.
        try {
            c->ReadProps(PropertyBag(p.props, p.scope.Get(), p.where, root));
        } catch (const std::exception& e) {
            Log::Error("Template {}: reading properties failed: {}", p.where, e.what());
        }
    }
    // Activation can run component code that destroys the root; the handle then yields null where
    // a raw pointer would dangle.
    Handle<GameObject> h(root);
    if (b.top) b.top->SetActive(b.topActive);
    return h.Get();
}

}  // namespace engine
