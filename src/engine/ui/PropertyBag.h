#pragma once
// The properties a template gives one component, with the instance they were
// made in, so references resolve to that instance's own nodes. A component
// made by name reads them in Component::ReadProps. A value of the wrong kind
// is logged and the default is returned.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/NamedCall.h"
#include "engine/ui/PropertyValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyBag {
public:
    PropertyBag() = default;
    // `scope` is the root of the template instance refs are relative to;
    // `where` names the template, node and component in messages.
    PropertyBag(const PropertyValue* props, GameObject* scope, std::string where);

    bool Has(std::string_view key) const { return Raw(key) != nullptr; }
    const PropertyValue* Raw(std::string_view key) const;
    // The keys in file order.
    std::vector<std::string> Keys() const;

    bool GetBool(std::string_view key, bool def = false) const;
    int32_t GetInt(std::string_view key, int32_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& def = {}) const;
    // [x, y] (and z); missing components keep the default's.
    Vector2 GetVector2(std::string_view key, Vector2 def = Vector2(0.0f)) const;
    Vector3 GetVector3(std::string_view key, Vector3 def = Vector3(0.0f)) const;
    // [r, g, b(, a)] in 0..1, or "RRGGBB(AA)".
    Color GetColor(std::string_view key, Color def = Color::White()) const;
    // [x, y, width, height].
    Rect GetRect(std::string_view key, Rect def = {}) const;
    std::vector<std::string> GetStrings(std::string_view key) const;
    std::vector<float> GetFloats(std::string_view key) const;
    // An enum by its name (case-sensitive) or its index.
    int32_t GetEnum(std::string_view key, const std::vector<std::string_view>& names, int32_t def = 0) const;

    // {"ref": "path"}: the node at that path below the instance's root ("" is the root).
    GameObject* GetObject(std::string_view key) const;
    // The component of a ref: the type it names, else the first of type T.
    template <class T>
    T* Get(std::string_view key) const {
        const PropertyValue* v = Raw(key);
        if (!v) return nullptr;
        return dynamic_cast<T*>(ResolveComponent(*v, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
    }
    // {"asset": "key"} or a plain string: the asset key.
    std::string GetAsset(std::string_view key) const;
    // {"call": {...}}, or an array of them.
    std::vector<NamedCall> GetCalls(std::string_view key) const;
    // [[time, value(, in, out)], ...], [{"time":..,"value":..}, ...] or {"keys": [...]}.
    AnimationCurve GetCurve(std::string_view key, const AnimationCurve& def = {}) const;
    // A nested object as a bag of its own, with the same scope.
    PropertyBag Sub(std::string_view key) const;

    // The same readings on a value that is not a member (array items, nested values).
    GameObject* ResolveObject(const PropertyValue& v) const;
    Component* ResolveComponent(const PropertyValue& v, bool (*accept)(Component*)) const;
    NamedCall ResolveCall(const PropertyValue& v) const;

    GameObject* scope() const { return scope_.Get(); }
    const std::string& where() const { return where_; }

private:
    void WrongKind(std::string_view key, const PropertyValue& v, const char* wanted) const;

    const PropertyValue* props_ = nullptr;
    Handle<GameObject> scope_;
    std::string where_;
};

}  // namespace engine
