/*
 * Converts template properties into transforms and flags. A missing key gives null or an empty
 * list, so callers need no separate check that the key exists.
 */
#include "scene/SceneProps.h"

#include "engine/core/GameObject.h"

namespace SceneProps {

engine::Transform* Transform(const engine::PropertyBag& p, std::string_view key) {
    engine::GameObject* go = p.GetObject(key);
    return go ? go->transform() : nullptr;
}

std::vector<engine::Transform*> Transforms(const engine::PropertyBag& p, std::string_view key) {
    std::vector<engine::Transform*> out;
    const engine::PropertyValue* v = p.Raw(key);
    if (!v || v->kind != engine::PropertyValue::Kind::Array) return out;
    for (const auto& item : v->items) {
        engine::GameObject* go = p.ResolveObject(item);
        // An unresolved entry keeps its place as null, so index i still lines up with other lists
        // read from the same template.
        out.push_back(go ? go->transform() : nullptr);
    }
    return out;
}

std::vector<bool> Bools(const engine::PropertyBag& p, std::string_view key) {
    std::vector<bool> out;
    const engine::PropertyValue* v = p.Raw(key);
    if (!v || v->kind != engine::PropertyValue::Kind::Array) return out;
    // Numbers serve as flags too: true, 0, 2 reads as true, false, true.
    for (const auto& item : v->items)
        out.push_back(item.kind == engine::PropertyValue::Kind::Bool ? item.boolean : item.number != 0.0);
    return out;
}

}  // namespace SceneProps
