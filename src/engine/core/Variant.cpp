/*
 * Converts the value a Variant holds to the type the caller asks for. The accessors switch on the
 * kind; AsInt narrows what AsLong returns, and AsLong passes floats through Saturate, so numbers
 * out of range are clamped instead of wrapping. Strings are not parsed: one holding "5" reads as
 * the number 0.
 */
#include "engine/core/Variant.h"

#include <cmath>
#include <fmt/format.h>

namespace engine {
namespace {
// Casting NaN or an out-of-range double to int64_t is undefined behaviour, so NaN becomes 0 and
// anything from 9.2e18 up, just inside the limit, becomes the limit itself.
int64_t Saturate(double d) {
    if (!(d == d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(d);
}
}  // namespace

int64_t Variant::AsLong() const {
    switch (GetKind()) {
        case Kind::Int: return std::get<int32_t>(v_);
        case Kind::Long: return std::get<int64_t>(v_);
        case Kind::Float: return Saturate(std::get<float>(v_));
        case Kind::Bool: return std::get<bool>(v_) ? 1 : 0;
        default: return 0;
    }
}

int32_t Variant::AsInt() const {
    // Going through 64 bits allows clamping: a Long of 3000000000 gives 2147483647.
    const int64_t v = AsLong();
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

float Variant::AsFloat() const {
    switch (GetKind()) {
        case Kind::Int: return static_cast<float>(std::get<int32_t>(v_));
        case Kind::Long: return static_cast<float>(std::get<int64_t>(v_));
        case Kind::Float: return std::get<float>(v_);
        case Kind::Bool: return std::get<bool>(v_) ? 1.0f : 0.0f;
        default: return 0.0f;
    }
}

bool Variant::AsBool() const {
    switch (GetKind()) {
        case Kind::Bool: return std::get<bool>(v_);
        case Kind::Int:
        case Kind::Long: return AsLong() != 0;
        case Kind::Float: return std::get<float>(v_) != 0.0f;
        // True only while the handle still yields an object. Strings fall to the default and are
        // false, even when not empty.
        case Kind::Object: return AsObject() != nullptr;
        default: return false;
    }
}

std::string Variant::AsString() const {
    switch (GetKind()) {
        case Kind::String: return std::get<std::string>(v_);
        case Kind::Int: return std::to_string(std::get<int32_t>(v_));
        case Kind::Long: return std::to_string(std::get<int64_t>(v_));
        case Kind::Float: return fmt::format("{}", std::get<float>(v_));
        case Kind::Bool: return std::get<bool>(v_) ? "True" : "False";
        default: return "";
    }
}

Object* Variant::AsObject() const {
    if (GetKind() != Kind::Object) return nullptr;
    return std::get<Handle<Object>>(v_).Get();
}

}  // namespace engine
