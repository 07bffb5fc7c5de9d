/*
 * Builds and changes the object tree and searches it by name, path, tag or type name. Ownership
 * runs downwards: a parent holds its children and an object its components and transform, while
 * the links back up are raw pointers. Moves in the tree go through the scene's Detach and Adopt,
 * and the current engine is told only when an object's effective active state flips. Without a
 * current engine, creation and scene-wide searches give null or empty results, and moves do
 * nothing.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {
// The non-empty segments of "a//b/c/".
std::vector<std::string_view> Segments(std::string_view path) {
    // The views point into the caller's text, which must outlive them. For "a//b", i goes 0, 2, 3,
    // 5: "a" is taken, the empty piece at 2 is skipped, "b" is taken, and 5 is past the size of 4.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i <= path.size()) {
        std::size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        if (j > i) out.push_back(path.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

GameObject* FindActiveByName(GameObject* g, std::string_view name) {
    // An inactive object rules out its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (int32_t i = 0; i < g->childCount(); ++i)
        if (auto* f = FindActiveByName(g->GetChild(i), name)) return f;
    return nullptr;
}

void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    // With firstOnly, a filled list makes each remaining call return at once, so the walk keeps
    // the first match in depth-first order, parents before children.
    if (!g->activeInHierarchy() || (firstOnly && !out.empty())) return;
    if (g->tag() == tag) out.push_back(g);
    for (int32_t i = 0; i < g->childCount(); ++i) CollectTagged(g->GetChild(i), tag, out, firstOnly);
}
}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(std::make_unique<Transform>()) {
    // The transform does not pass through Attach, so its back pointers are set by hand, its own
    // transform being itself.
    transform_->gameObject_ = this;
    transform_->transform_ = transform_.get();
    transform_->awoken_ = true;
}

GameObject::~GameObject() {
    MarkDead();
    // Children go first and the transform last, so the raw transform pointer each component holds
    // stays valid while the components are destroyed.
    children_.clear();
    components_.clear();
    transform_.reset();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("GameObject {}: no engine is running", name);
        return nullptr;
    }
    return e->scene().CreateGameObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The effective state is compared on both sides of the change. Switching on a child of an
    // inactive parent sets its flag but gives false before and after, so the engine hears nothing
    // until the parent is switched on.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    Engine* e = Engine::Current();
    if (!e || before == after || tearingDown_) return;
    if (after) e->Activate(this);
    else e->Deactivate(this);
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go;
    while (root->parent_) root = root->parent_;
    root->dontDestroyOnLoad_ = true;
}

bool GameObject::dontDestroyOnLoad() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->dontDestroyOnLoad_;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Going below itself or a descendant would close a loop in the parent links, and the walks up
    // to the root would not end.
    if (parent == this || (parent && parent->IsChildOf(this))) {
        Log::Error("SetParent: {} cannot go below itself", name_);
        return;
    }
    Engine* e = Engine::Current();
    if (!e) return;
    // World values are read before the detach, because they depend on the old parent.
    const Vector3 pos = transform_->position();
    const Quaternion rot = transform_->rotation();
    const Vector3 scale = transform_->lossyScale();
    const bool before = activeInHierarchy();
    auto self = e->scene().Detach(this);
    if (!self) return;
    e->scene().Adopt(std::move(self), parent);
    if (worldPositionStays) {
        transform_->SetPosition(pos);
        transform_->SetRotation(rot);
        // Local scale is world scale divided by the new parent's, per axis: 6 under a parent of 2
        // becomes 3. A parent axis of 0 cannot be divided by, so the world value is used as it is.
        const Vector3 ps = parent ? parent->transform_->lossyScale() : Vector3(1.0f);
        transform_->SetLocalScale(Vector3(ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                                          ps.z != 0 ? scale.z / ps.z : scale.z));
    }
    const bool after = activeInHierarchy();
    if (before != after && !tearingDown_) {
        if (after) e->Activate(this);
        else e->Deactivate(this);
    }
}

GameObject* GameObject::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

int32_t GameObject::GetSiblingIndex() const {
    Engine* e = Engine::Current();
    if (parent_) {
        for (int32_t i = 0; i < parent_->childCount(); ++i)
            if (parent_->GetChild(i) == this) return i;
    } else if (e) {
        for (int32_t i = 0; i < e->scene().rootCount(); ++i)
            if (e->scene().GetRoot(i) == this) return i;
    }
    // Zero is also the answer when the object is not found or a root has no engine to ask, so it
    // does not prove a first place.
    return 0;
}

void GameObject::SetSiblingIndex(int32_t index) {
    Engine* e = Engine::Current();
    if (!e) return;
    GameObject* p = parent_;
    auto self = e->scene().Detach(this);
    if (!self) return;
    // The parent stays the same, so the effective active state cannot change and no activation
    // call is needed. Negative indexes count as 0.
    e->scene().Adopt(std::move(self), p, std::max(index, 0));
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    // The walk starts at this object, so an object counts as a child of itself; a null ancestor
    // gives false.
    for (const GameObject* g = this; g; g = g->parent_)
        if (g == ancestor) return true;
    return false;
}

GameObject* GameObject::Find(std::string_view path) const {
    // Segment by segment in place: the window asks this of every object each frame.
    const GameObject* g = this;
    for (std::size_t i = 0; i <= path.size();) {
        std::size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        if (j > i) {
            const std::string_view seg = path.substr(i, j - i);
            const GameObject* next = nullptr;
            // The first child with the name is taken and there is no going back: if two children
            // are named "a" and only the second has a "b", "a/b" gives null.
            for (auto& c : g->children_)
                if (c->name_ == seg) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            g = next;
        }
        i = j + 1;
    }
    return g == this ? nullptr : const_cast<GameObject*>(g);
}

GameObject* GameObject::FindInChildren(std::string_view name, bool includeInactive) const {
    for (auto& c : children_) {
        // Only the child's own flag is tested, so the search also works below an object that is
        // itself inactive.
        if (!includeInactive && !c->activeSelf_) continue;
        if (c->name_ == name) return c.get();
        if (auto* f = c->FindInChildren(name, includeInactive)) return f;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string p = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) p = g->name_ + "/" + p;
    return p;
}

GameObject* GameObject::FindInScene(std::string_view nameOrPath) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    // A plain name matches at any depth, but one slash makes it a path from a root: "/Menu" finds
    // only a root named "Menu".
    if (nameOrPath.find('/') == std::string_view::npos) {
        for (auto* root : e->scene().GetRootGameObjects())
            if (auto* f = FindActiveByName(root, nameOrPath)) return f;
        return nullptr;
    }
    auto segs = Segments(nameOrPath);
    if (segs.empty()) return nullptr;
    for (auto* root : e->scene().GetRootGameObjects()) {
        if (root->name_ != segs[0]) continue;
        GameObject* g = root;
        for (std::size_t i = 1; g && i < segs.size(); ++i) g = g->Find(segs[i]);
        // Find ignores active flags, so this one test covers the whole chain. On failure the next
        // root of the same name is tried.
        if (g && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    std::vector<GameObject*> out;
    for (auto* root : e->scene().GetRootGameObjects()) CollectTagged(root, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* e = Engine::Current();
    if (!e) return out;
    for (auto* root : e->scene().GetRootGameObjects()) CollectTagged(root, tag, out, false);
    return out;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_.get();
    components_.push_back(std::move(c));
    // The engine is told last, once the component has its links and its owner. With no engine it
    // is attached but not registered.
    if (Engine* e = Engine::Current()) e->Registered(raw);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto c = TypeRegistry::Components().Create(typeName);
    if (!c) {
        Log::Error("AddComponent: unknown component type {} on {}", typeName, name_);
        return nullptr;
    }
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->TypeName() == typeName) return c.get();
    return nullptr;
}

bool GameObject::SendMessage(const std::string& op, const Variant& arg, bool requireReceiver) {
    // Handles are copied first because an operation may add or destroy components, which would
    // upset a walk over the live list. Components added meanwhile are not called.
    std::vector<Handle<Component>> comps;
    for (auto& c : components_) comps.emplace_back(c.get());
    bool any = false;
    for (auto& h : comps)
        if (Component* c = h.Get(); c && !c->destroyed_ && c->CallOperation(op, arg)) any = true;
    if (!any && requireReceiver) Log::Error("SendMessage {} on {} has no receiver", op, name_);
    return any;
}

bool GameObject::BroadcastMessage(const std::string& op, const Variant& arg, bool requireReceiver) {
    Handle<GameObject> self(this);
    bool any = SendMessage(op, arg, false);
    // The object's own operations may have destroyed it, so its children are read only if the
    // handle still holds.
    if (!self) return any;
    std::vector<Handle<GameObject>> kids;
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& k : kids)
        if (k && k->BroadcastMessage(op, arg, false)) any = true;
    if (!any && requireReceiver) Log::Error("BroadcastMessage {} on {} has no receiver", op, name_);
    return any;
}

}  // namespace engine
