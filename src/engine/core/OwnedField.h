#pragma once
// A value kept by the current engine in place of a static: the field of a holder
// struct that the engine owns (Engine::Owned), made on first write. So what a run
// or a test leaves behind goes with its engine, and a scene load, which keeps the
// engine, keeps it. The accessor itself holds nothing and reads as the static did:
// a pointer is null until its object sets it, and with no engine current a read
// gives the field's starting value and a write is dropped.
//
//   struct Shared { Frame* instance = nullptr; int32_t opened = 0; };
//   static constexpr engine::OwnedField<&Shared::instance> Instance{};
//   static constexpr engine::OwnedValue<struct QuitTag, bool, false> quit{};
//   static constexpr engine::ScopedCurrent<UIButton> current{};
#include "engine/core/Engine.h"

#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
template <class M>
struct MemberOf;
template <class H, class V>
struct MemberOf<V H::*> {
    using Holder = H;
    using Value = V;
};
// A holder of one value, named by `Tag`, that starts as `Initial` (or V{}).
template <class Tag, class V, auto... Initial>
struct OwnedSlot {
    V value{Initial...};
};
template <class T>
struct CurrentTag;
}  // namespace detail

template <auto Member>
class OwnedField {
    using Holder = typename detail::MemberOf<decltype(Member)>::Holder;
    using Value = typename detail::MemberOf<decltype(Member)>::Value;

    template <class V, class = void>
    struct PointerLike : std::false_type {};
    template <class V>
    struct PointerLike<V, std::void_t<decltype(std::declval<const V&>().operator->())>> : std::true_type {};
    static constexpr bool kPointerLike = PointerLike<Value>::value;

    // What a holder starts with, read before any write or with no engine.
    static const Holder& Defaults() {
        static const Holder defaults{};
        return defaults;
    }
    static Holder* Find() { return Engine::CurrentFound<Holder>(); }
    static Holder* Make() { return Engine::CurrentOwned<Holder>(); }

public:
    constexpr OwnedField() = default;
    // A copy would read as a snapshot; the field is read where it is used.
    OwnedField(const OwnedField&) = delete;

    Value get() const {
        Holder* h = Find();
        return h ? h->*Member : Defaults().*Member;
    }
    operator Value() const { return get(); }
    // A handle or shared pointer tests as itself.
    explicit operator bool() const requires kPointerLike { return static_cast<bool>(get()); }
    // The value in place, or null while no engine holds one (nothing is made).
    Value* find() const {
        Holder* h = Find();
        return h ? &(h->*Member) : nullptr;
    }
    // The value in place, its holder made when missing; null while no engine runs.
    Value* slot() const {
        Holder* h = Make();
        return h ? &(h->*Member) : nullptr;
    }
    const OwnedField& operator=(Value v) const {
        if (Holder* h = Make()) h->*Member = std::move(v);
        return *this;
    }
    // A text or list reads and empties as itself.
    bool empty() const requires requires(const Value& v) { v.empty(); }
    {
        Holder* h = Find();
        return h ? (h->*Member).empty() : (Defaults().*Member).empty();
    }
    void clear() const requires requires(Value& v) { v.clear(); }
    {
        if (Holder* h = Make()) (h->*Member).clear();
    }
    // A text compares as itself (a comparison the value's type declares as a
    // template finds no conversion).
    friend bool operator==(const OwnedField& f, const Value& v) requires(std::is_class_v<Value> && !kPointerLike) {
        return f.get() == v;
    }

    // A pointer or handle reads through to its object; any other field is reached
    // in place (null while no engine runs).
    auto operator->() const {
        if constexpr (std::is_pointer_v<Value> || kPointerLike) {
            return get();
        } else {
            Holder* h = Make();
            return h ? &(h->*Member) : static_cast<Value*>(nullptr);
        }
    }
    const OwnedField& operator++() const {
        if (Holder* h = Make()) ++(h->*Member);
        return *this;
    }
    const OwnedField& operator--() const {
        if (Holder* h = Make()) --(h->*Member);
        return *this;
    }
};

// A value with a holder of its own, named by `Tag` (a count of live objects, a
// switch a test turns, an instance pointer or handle); it starts as `Initial`.
template <class Tag, class V, auto... Initial>
using OwnedValue = OwnedField<&detail::OwnedSlot<Tag, V, Initial...>::value>;

// `X::current`: the component whose handlers run now, set around the call and put
// back after it; also a scene object's `instance` pointer.
template <class T>
using ScopedCurrent = OwnedValue<detail::CurrentTag<T>, T*>;

}  // namespace engine
