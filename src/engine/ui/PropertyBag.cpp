/*
 * Reads typed values from one component's properties. The getters look a key up through Raw, which
 * treats an explicit null like a missing key, and a value of an unusable kind as a rule gives a
 * warning and the default or an empty result, so one bad property does not stop the rest. Refs and
 * calls are resolved to objects through two handles, the scope and the top, so the objects they
 * name must exist before the bag is read. Sub hands both on to a nested bag.
 */
#include "engine/ui/PropertyBag.h"

#include "engine/core/Log.h"

#include <cmath>

namespace engine {
namespace {
using Kind = PropertyValue::Kind;

float ToFloat(double d) { return static_cast<float>(d); }

// Limits the value before the cast, which is undefined for a double outside the int range. NaN,
// the one value unequal to itself, becomes 0; 3e9 becomes INT32_MAX; 2.5 gives 2 and 3.5 gives 4.
int32_t ToInt(double d) {
    if (!(d == d)) return 0;
    if (d >= 2147483647.0) return INT32_MAX;
    if (d <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(std::nearbyint(d));  // halves to even
}

// Floats of an array of numbers, or empty when any item is not a number.
bool Numbers(const PropertyValue& v, std::vector<float>& out) {
    if (v.kind != Kind::Array) return false;
    out.clear();
    for (auto& i : v.items) {
        if (i.kind != Kind::Number) return false;
        out.push_back(ToFloat(i.number));
    }
    return true;
}

// Overwrites the first N components of `out` with the array's numbers; false,
// leaving `out` alone, when the value is not an array of numbers.
template <int N, class V>
bool OverwriteComponents(const PropertyValue& v, V& out) {
    std::vector<float> f;
    if (!Numbers(v, f)) return false;
    // A short array keeps the remaining defaults: [5] over (1, 2, 3) gives (5, 2, 3). Surplus
    // numbers are ignored, and an empty array changes nothing yet counts as success.
    for (std::size_t i = 0; i < f.size() && i < N; ++i) out[static_cast<int>(i)] = f[i];
    return true;
}
}  // namespace

// Without a separate top, refs that start with a slash resolve from the scope.
PropertyBag::PropertyBag(const PropertyValue* props, GameObject* scope, std::string where, GameObject* top)
    : props_(props), scope_(scope), top_(top ? top : scope), where_(std::move(where)) {}

const PropertyValue* PropertyBag::Raw(std::string_view key) const {
    if (!props_) return nullptr;
    const PropertyValue* v = props_->Member(key);
    return v && v->kind != Kind::Null ? v : nullptr;
}

std::vector<std::string> PropertyBag::Keys() const {
    std::vector<std::string> out;
    if (props_)
        for (auto& [k, v] : props_->members) out.push_back(k);
    return out;
}

void PropertyBag::WrongKind(std::string_view key, const PropertyValue& v, const char* wanted) const {
    Log::Warning("Template {}: property {} is a {}, not a {}", where_, key, PropertyValue::KindName(v.kind), wanted);
}

bool PropertyBag::GetBool(std::string_view key, bool def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::Bool) return v->boolean;
    // A number counts as true unless it is zero, so 0.5 is true.
    if (v->kind == Kind::Number) return v->number != 0.0;
    WrongKind(key, *v, "bool");
    return def;
}

int32_t PropertyBag::GetInt(std::string_view key, int32_t def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::Number) return ToInt(v->number);
    if (v->kind == Kind::Bool) return v->boolean ? 1 : 0;
    WrongKind(key, *v, "number");
    return def;
}

float PropertyBag::GetFloat(std::string_view key, float def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::Number) return ToFloat(v->number);
    WrongKind(key, *v, "number");
    return def;
}

std::string PropertyBag::GetString(std::string_view key, const std::string& def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::String) return v->text;
    WrongKind(key, *v, "string");
    return def;
}

Vector2 PropertyBag::GetVector2(std::string_view key, Vector2 def) const {
    const PropertyValue* v = Raw(key);
    // The by-value def doubles as the result, so components the array does not reach keep the
    // caller's numbers.
    if (v && !OverwriteComponents<2>(*v, def)) WrongKind(key, *v, "array of numbers");
    return def;
}

Vector3 PropertyBag::GetVector3(std::string_view key, Vector3 def) const {
    const PropertyValue* v = Raw(key);
    if (v && !OverwriteComponents<3>(*v, def)) WrongKind(key, *v, "array of numbers");
    return def;
}

Color PropertyBag::GetColor(std::string_view key, Color def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::String) {
        if (auto c = Color::FromHex(v->text)) return *c;
        Log::Warning("Template {}: property {} is no colour: \"{}\"", where_, key, v->text);
        return def;
    }
    std::vector<float> f;
    // Needs at least three numbers; a fourth is the alpha, which is otherwise 1, so [1, 0.5, 0] is
    // opaque.
    if (!Numbers(*v, f) || f.size() < 3) {
        WrongKind(key, *v, "colour");
        return def;
    }
    return Color(f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f);
}

Rect PropertyBag::GetRect(std::string_view key, Rect def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    std::vector<float> f;
    // Exactly four numbers are needed; unlike a vector, a partial rectangle is refused whole and
    // not merged with the default.
    if (!Numbers(*v, f) || f.size() != 4) {
        WrongKind(key, *v, "[x, y, width, height]");
        return def;
    }
    return Rect{f[0], f[1], f[2], f[3]};
}

std::vector<std::string> PropertyBag::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    const PropertyValue* v = Raw(key);
    if (!v) return out;
    if (v->kind != Kind::Array) {
        WrongKind(key, *v, "array of strings");
        return out;
    }
    // Items of another kind are dropped without a warning, so later strings move up: "a", 1, "b"
    // gives two strings, with "b" at index 1.
    for (auto& i : v->items)
        if (i.kind == Kind::String) out.push_back(i.text);
    return out;
}

std::vector<float> PropertyBag::GetFloats(std::string_view key) const {
    std::vector<float> out;
    const PropertyValue* v = Raw(key);
    if (v && !Numbers(*v, out)) {
        WrongKind(key, *v, "array of numbers");
        // Numbers stops at the first item that is no number and leaves the earlier ones stored: 1,
        // 2, "x" would otherwise return 1 and 2.
        out.clear();
    }
    return out;
}

// Accepts an index or a name. With three names, 2 is taken but 3 falls through to the warning and
// the default. Numbers are rounded first, so 1.4 means index 1; names must match exactly,
// including case, and the first of two equal names wins.
int32_t PropertyBag::GetEnum(std::string_view key, const std::vector<std::string_view>& names, int32_t def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    if (v->kind == Kind::Number) {
        const int32_t i = ToInt(v->number);
        if (i >= 0 && i < static_cast<int32_t>(names.size())) return i;
    } else if (v->kind == Kind::String) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == v->text) return static_cast<int32_t>(i);
    }
    Log::Warning("Template {}: property {} names no known choice", where_, key);
    return def;
}

GameObject* PropertyBag::GetObject(std::string_view key) const {
    const PropertyValue* v = Raw(key);
    return v ? ResolveObject(*v) : nullptr;
}

GameObject* PropertyBag::ResolveObject(const PropertyValue& v) const {
    if (v.kind != Kind::Ref) {
        Log::Warning("Template {}: a {} where a ref was expected", where_, PropertyValue::KindName(v.kind));
        return nullptr;
    }
    // A leading slash starts the search at the top object, otherwise at the scope. "/Panel/Icon"
    // looks for "Panel/Icon" below the top, "/" alone is the top itself, and an empty text or "."
    // is the scope.
    const bool fromTop = !v.text.empty() && v.text.front() == '/';
    GameObject* scope = fromTop ? top_.Get() : scope_.Get();
    // The handle can be empty, when no scope was given or its object is gone; this returns null
    // without a warning.
    if (!scope) return nullptr;
    const std::string_view path = fromTop ? std::string_view(v.text).substr(1) : std::string_view(v.text);
    if (path.empty() || path == ".") return scope;
    GameObject* found = scope->Find(path);
    if (!found) Log::Warning("Template {}: ref \"{}\" names no node", where_, v.text);
    return found;
}

// Finds the object first, then returns the first of its components that passes the type name in
// op, when one is given, and the accept test. Component order therefore decides between several
// matches.
Component* PropertyBag::ResolveComponent(const PropertyValue& v, bool (*accept)(Component*)) const {
    GameObject* go = ResolveObject(v);
    if (!go) return nullptr;
    for (auto& c : go->components()) {
        // A component on its way out may still be in the list, and handing it on would give the
        // caller a reference that soon ends.
        if (c->IsDestroying()) continue;
        if (!v.op.empty() && c->TypeName() != v.op) continue;
        if (accept(c.get())) return c.get();
    }
    // The transform is offered last, once no listed component has been accepted.
    if (accept(go->transform())) return go->transform();
    Log::Warning("Template {}: ref \"{}\" has no {} component", where_, v.text, v.op.empty() ? "such" : v.op);
    return nullptr;
}

std::string PropertyBag::GetAsset(std::string_view key) const {
    const PropertyValue* v = Raw(key);
    if (!v) return {};
    // Only the text is returned, and a plain string does as well as an asset value.
    if (v->kind == Kind::Asset || v->kind == Kind::String) return v->text;
    WrongKind(key, *v, "asset");
    return {};
}

NamedCall PropertyBag::ResolveCall(const PropertyValue& v) const {
    NamedCall call;
    if (v.kind != Kind::Call) {
        Log::Warning("Template {}: a {} where a call was expected", where_, PropertyValue::KindName(v.kind));
        return call;
    }
    // Wrapping the target text as a ref gives calls the same path rules as refs, so an empty text
    // calls the scope object itself.
    PropertyValue target;
    target.kind = Kind::Ref;
    target.text = v.text;
    call.target = ResolveObject(target);
    call.op = v.op;
    // Only the first item is used as the argument.
    if (!v.items.empty()) {
        const PropertyValue& a = v.items.front();
        call.hasArg = true;
        switch (a.kind) {
            case Kind::Bool: call.arg = Variant(a.boolean); break;
            case Kind::Number:
                // Whole numbers travel as int and others as float: 3.0 arrives as int 3, 2.5 as a
                // float. The size test keeps the cast within range, so 3e9 goes as a float too.
                if (a.number == std::floor(a.number) && std::fabs(a.number) < 2147483648.0)
                    call.arg = Variant(static_cast<int32_t>(a.number));
                else call.arg = Variant(ToFloat(a.number));
                break;
            case Kind::String: call.arg = Variant(a.text); break;
            case Kind::Ref: call.arg = Variant(static_cast<Object*>(ResolveObject(a))); break;
            // A kind that cannot be an argument, such as an array, leaves the call in place but
            // without one.
            default: call.hasArg = false; break;
        }
    }
    return call;
}

std::vector<NamedCall> PropertyBag::GetCalls(std::string_view key) const {
    std::vector<NamedCall> out;
    const PropertyValue* v = Raw(key);
    if (!v) return out;
    if (v->kind == Kind::Call) {
        out.push_back(ResolveCall(*v));
    } else if (v->kind == Kind::Array) {
        for (auto& i : v->items) out.push_back(ResolveCall(i));
    } else {
        WrongKind(key, *v, "call");
    }
    // Drops calls without a live target or an operation, including the empty ones ResolveCall
    // returns for a wrong kind, so callers get only calls that could run at this moment.
    std::erase_if(out, [](const NamedCall& c) { return !c.IsValid(); });
    return out;
}

AnimationCurve PropertyBag::GetCurve(std::string_view key, const AnimationCurve& def) const {
    const PropertyValue* v = Raw(key);
    if (!v) return def;
    const PropertyValue* keys = v;
    // The keys may be the value itself or sit in an object under "keys".
    if (v->kind == Kind::Object) keys = v->Member("keys");
    if (!keys || keys->kind != Kind::Array) {
        WrongKind(key, *v, "curve");
        return def;
    }
    std::vector<Keyframe> out;
    for (auto& k : keys->items) {
        Keyframe f;
        std::vector<float> n;
        // [0, 1] sets time and value, and [0, 1, 2, 2] adds both tangents. With three numbers the
        // third is ignored, and tangents not given keep the defaults of Keyframe.
        if (Numbers(k, n) && n.size() >= 2) {
            f.time = n[0];
            f.value = n[1];
            if (n.size() >= 4) {
                f.inTangent = n[2];
                f.outTangent = n[3];
            }
        } else if (k.kind == Kind::Object) {
            // In the object form a missing or non-numeric field reads as 0.
            auto num = [&](const char* name) {
                const PropertyValue* m = k.Member(name);
                return m && m->kind == Kind::Number ? ToFloat(m->number) : 0.0f;
            };
            f.time = num("time");
            f.value = num("value");
            f.inTangent = num("inTangent");
            f.outTangent = num("outTangent");
        } else {
            WrongKind(key, *v, "curve");
            // One unreadable key discards the whole curve, because leaving it out would silently
            // change the shape.
            return def;
        }
        out.push_back(f);
    }
    return AnimationCurve(std::move(out));
}

// A missing key or a wrong kind gives a bag without properties, whose getters return their
// defaults, so callers need no check. The key is added to the log location.
PropertyBag PropertyBag::Sub(std::string_view key) const {
    const PropertyValue* v = Raw(key);
    if (v && v->kind != Kind::Object) {
        WrongKind(key, *v, "object");
        v = nullptr;
    }
    return PropertyBag(v, scope_.Get(), where_ + "." + std::string(key), top_.Get());
}

}  // namespace engine
