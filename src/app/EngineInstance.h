#pragma once
// The `instance` pointer of a scene object, kept by the current engine instead of the
// process: it reads and compares like the plain pointer it stands for, and goes with
// the engine, so nothing a run leaves behind is seen by the next one. With no engine
// current (a test between engines, shutdown) it reads null and a write is dropped.
#include "engine/core/Engine.h"

template <class T>
class EngineInstance {
public:
    T* get() const {
        engine::Engine* e = engine::Engine::Current();
        const Slot* s = e ? e->FindOwned<Slot>() : nullptr;
        return s ? s->value : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // Assigning writes the current engine's slot; the object itself holds nothing.
    const EngineInstance& operator=(T* value) const {
        if (engine::Engine* e = engine::Engine::Current()) e->Owned<Slot>().value = value;
        return *this;
    }

private:
    struct Slot {
        T* value = nullptr;
    };
};

// A value of a run's scene kept by the current engine in the same way (a count of live
// objects, a switch a test turns): `Tag` names the slot, `Initial` is what it reads before
// the first write and whenever no engine is current.
template <class Tag, class V, V Initial = V{}>
class EngineValue {
public:
    V get() const {
        engine::Engine* e = engine::Engine::Current();
        const Slot* s = e ? e->FindOwned<Slot>() : nullptr;
        return s ? s->value : Initial;
    }
    operator V() const { return get(); }
    const EngineValue& operator=(V value) const {
        if (engine::Engine* e = engine::Engine::Current()) e->Owned<Slot>().value = value;
        return *this;
    }
    const EngineValue& operator++() const { return *this = static_cast<V>(get() + 1); }
    const EngineValue& operator--() const { return *this = static_cast<V>(get() - 1); }

private:
    struct Slot {
        V value = Initial;
    };
};

// The same for an instance held by handle: it reads null once its object is destroyed,
// whether or not anything cleared it.
template <class T>
class EngineHandle {
public:
    T* Get() const {
        engine::Engine* e = engine::Engine::Current();
        const Slot* s = e ? e->FindOwned<Slot>() : nullptr;
        return s ? s->value.Get() : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    const EngineHandle& operator=(T* value) const {
        if (engine::Engine* e = engine::Engine::Current()) e->Owned<Slot>().value = engine::Handle<T>(value);
        return *this;
    }

private:
    struct Slot {
        engine::Handle<T> value;
    };
};
