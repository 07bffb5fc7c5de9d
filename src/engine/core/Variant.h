#pragma once
// The one argument of a named operation: none, int, long, float, bool, string
// or an object.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

class Variant {
public:
    enum class Kind { None, Int, Long, Float, Bool, String, Object };

    Variant() = default;
    Variant(int32_t v) : v_(v) {}
    Variant(int64_t v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(const char* v) : v_(std::string(v ? v : "")) {}
    Variant(Object* o) : v_(Handle<Object>(o)) {}
    Variant(Handle<Object> o) : v_(std::move(o)) {}

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNone() const { return v_.index() == 0; }

    // Each reads its own kind; numbers convert between each other, other kinds give 0, false or "".
    int32_t AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    bool AsBool() const;
    std::string AsString() const;
    Object* AsObject() const;
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(AsObject());
    }

private:
    std::variant<std::monostate, int32_t, int64_t, float, bool, std::string, Handle<Object>> v_;
};

}  // namespace engine
