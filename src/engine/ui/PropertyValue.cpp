/*
 * Finds an object's member by key and gives the word that messages use for a kind.
 */
#include "engine/ui/PropertyValue.h"

namespace engine {

const PropertyValue* PropertyValue::Member(std::string_view key) const {
    // Other kinds hold no named members, so a caller may ask without checking the kind and gets
    // null.
    if (kind != Kind::Object) return nullptr;
    for (auto& [k, v] : members)
        if (k == key) return &v;
    return nullptr;
}

const char* PropertyValue::KindName(Kind k) {
    switch (k) {
        case Kind::Null: return "null";
        case Kind::Bool: return "bool";
        case Kind::Number: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
        case Kind::Ref: return "ref";
        case Kind::Asset: return "asset";
        case Kind::Call: return "call";
    }
    return "?";
}

}  // namespace engine
