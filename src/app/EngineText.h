#pragma once
#include "engine/core/Engine.h"

#include <string>

// A text kept by the current engine instead of the process, so it goes with the run that
// wrote it: it reads empty while no engine is current, and a write then is dropped.
template <class Tag>
class EngineText {
public:
    const std::string& get() const {
        static const std::string kNone;
        engine::Engine* e = engine::Engine::Current();
        const Slot* s = e ? e->FindOwned<Slot>() : nullptr;
        return s ? s->value : kNone;
    }
    operator const std::string&() const { return get(); }
    bool empty() const { return get().empty(); }
    const EngineText& operator=(std::string value) const {
        if (engine::Engine* e = engine::Engine::Current()) e->Owned<Slot>().value = std::move(value);
        return *this;
    }
    void clear() const { *this = std::string(); }
    friend bool operator==(const EngineText& a, const std::string& b) { return a.get() == b; }

private:
    struct Slot {
        std::string value;
    };
};
