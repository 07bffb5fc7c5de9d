#pragma once
// One property value of a template, parsed once from its file: a number, a
// string, an array, an object, or one of the template's own forms (a reference
// to a node, an asset key, a named call).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PropertyMember;

class PropertyValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object, Ref, Asset, Call };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    // The string; the path of a Ref; the key of an Asset; the target path of a Call.
    std::string text;
    // The operation of a Call; the component type a Ref names (may be empty).
    std::string op;
    std::vector<PropertyValue> items;  // Array; a Call's argument as its one item
    // Object, in file order. A pair of an incomplete type cannot be a vector's
    // element under every standard library, so a member is its own struct.
    std::vector<PropertyMember> members;

    bool IsNumber() const { return kind == Kind::Number; }
    // A member of an object, or null.
    const PropertyValue* Member(std::string_view key) const;
    // For messages: "number", "string", ...
    static const char* KindName(Kind k);
};

// One member of an object value; `first` and `second`, as a pair's.
struct PropertyMember {
    PropertyMember() = default;
    PropertyMember(std::string key, PropertyValue value) : first(std::move(key)), second(std::move(value)) {}
    std::string first;
    PropertyValue second;
};

}  // namespace engine
