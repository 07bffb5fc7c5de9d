#pragma once
// A static of a screen, view or widget whose value lives with the running game:
// the field of a holder struct that the current engine owns, made on first write.
// So what a run or a test leaves behind goes with its engine, and a scene load,
// which keeps the engine, keeps it. The accessor itself holds nothing and reads
// as the static did: an instance pointer is null until its object sets it, and
// with no engine current a read gives the field's starting value and a write is dropped.
#include "engine/core/Engine.h"

#include <type_traits>
#include <utility>

namespace scenefield {
template <class M>
struct MemberOf;
template <class H, class V>
struct MemberOf<V H::*> {
    using Holder = H;
    using Value = V;
};
}  // namespace scenefield

template <auto Member>
class SceneField {
    using Holder = typename scenefield::MemberOf<decltype(Member)>::Holder;
    using Value = typename scenefield::MemberOf<decltype(Member)>::Value;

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
    static Holder* Find() {
        engine::Engine* e = engine::Engine::Current();
        return e ? e->FindOwned<Holder>() : nullptr;
    }
    static Holder* Make() {
        engine::Engine* e = engine::Engine::Current();
        return e ? &e->Owned<Holder>() : nullptr;
    }

public:
    constexpr SceneField() = default;
    // A copy would read as a snapshot; the field is read where it is used.
    SceneField(const SceneField&) = delete;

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
    const SceneField& operator=(Value v) const {
        if (Holder* h = Make()) h->*Member = std::move(v);
        return *this;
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
    const SceneField& operator++() const {
        if (Holder* h = Make()) ++(h->*Member);
        return *this;
    }
    const SceneField& operator--() const {
        if (Holder* h = Make()) --(h->*Member);
        return *this;
    }
};
